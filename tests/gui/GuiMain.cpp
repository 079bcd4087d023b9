#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

// One QApplication for all GUI tests, on the offscreen platform unless told otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef ARTEFAKTE
    QDir().mkpath(ARTEFAKTE); // pictures of the tests go here whichever runs first
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
