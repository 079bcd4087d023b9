/*
 * Loads the built library at run time, has it draw a curve into a picture and show that picture
 * and a text in windows, then checks the results from outside. New windows are found by comparing
 * the application's top-level widgets with a snapshot taken before the calls. The picture belongs
 * to the caller, while the windows are looked up and deleted by the test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/core/Picture.h"

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <set>

// The chart and viewer exports called through their C symbols, as the other deliverables bind them.
namespace {

using ShowWerteXY = void (*)(platform::Picture**, const double*, double*, std::int32_t, std::int32_t, std::int32_t,
                             std::int32_t, std::int32_t, std::int32_t, const char*, const char*, std::int32_t,
                             const char*);
using ShowMetaFile = void (*)(const char*, const platform::Picture*);
using ShowText = void (*)(const char*, const char*);

std::set<QWidget*> Fenster()
{
    const auto l = QApplication::topLevelWidgets();
    return {l.begin(), l.end()};
}

// Returns the first window that is not in the snapshot and bears the object name, or null. The
// name is needed because the later text window is sought with the same snapshot.
QWidget* Neues(const std::set<QWidget*>& vorher, const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!vorher.count(w) && w->objectName() == name) return w;
    return nullptr;
}

TEST(TavoloExporte, ShowWerteXYZeigtDieKurve)
{
    // RTLD_NOW resolves the library's undefined functions at once, so a missing one fails here and
    // not in a later call.
    void* bib = dlopen(TAVOLO_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(bib, nullptr) << dlerror();
    auto xy = reinterpret_cast<ShowWerteXY>(dlsym(bib, "ShowWerteXY"));
    auto zeige = reinterpret_cast<ShowMetaFile>(dlsym(bib, "ShowMetaFile"));
    auto text = reinterpret_cast<ShowText>(dlsym(bib, "ShowText"));
    ASSERT_TRUE(xy && zeige && text);

    double x[] = {0, 1, 2, 3, 4, 5};
    double y[] = {0, -1, -4, -9, -16, -25};
    platform::Picture* bild = nullptr;
    xy(&bild, x, y, 6, 3, 0x0000FF, 400, 600, 16, "u [mm]", "F [kN]", 1, "Last-Weg-Kurve");
    ASSERT_NE(bild, nullptr);
    std::unique_ptr<platform::Picture> eigen(bild);   // the caller's
    EXPECT_EQ(bild->Breite(), 600);
    EXPECT_EQ(bild->Hoehe(), 400);
    // A caller that needs its values again must pass a copy: -4 has become 4.
    EXPECT_EQ(y[2], 4);   // mirrored in place

    const auto vorher = Fenster();
    zeige("Last-Weg-Kurve", bild);
    eigen.reset();   // freed by its caller: the viewer keeps its own copy
    QPointer<QWidget> f = Neues(vorher, "MetaFileForm");
    ASSERT_TRUE(f);
    f->resize(640, 480);
    // Lets the pending resize and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QImage g = f->grab().toImage();
    int rot = 0;
    // The curve's colour was passed as 0x0000FF with red in the low byte; QImage holds red in the
    // high one, hence 0xFF0000. The mask drops the alpha byte.
    for (int j = 0; j < g.height(); ++j)
        for (int i = 0; i < g.width(); ++i)
            if ((g.pixel(i, j) & 0xFFFFFF) == 0xFF0000) ++rot;
    EXPECT_GT(rot, 100);
    QDir().mkpath(ARTEFAKTE);
    EXPECT_TRUE(g.save(QString(ARTEFAKTE) + "/tavolo_showwertexy.png"));
    EXPECT_EQ(f->windowTitle().toStdString(), "Last-Weg-Kurve");

    text("Protokoll", "a\nb");
    QPointer<QWidget> t = Neues(vorher, "Textausgabe");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->windowTitle().toStdString(), "Protokoll");
    // Both windows go before dlclose, as destroying them may run code of the library.
    delete t;
    delete f;
    dlclose(bib);
}

} // namespace
