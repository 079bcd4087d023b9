/*
 * Tests the net viewer on two levels. Two tests load the built library with dlopen, call its C
 * functions and find the resulting windows by object name among Qt's top-level widgets. The third
 * builds the scene and the form directly and sends them mouse, wheel and key input. The library
 * keeps its language between calls, so the test that switches it sets it back to German at the
 * end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "gui/MausTreiber.h"
#include "platform/qt/PaintSurface.h"
#include "vireo/gui/TVireoForm.h"

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// SHOW3D called through its C symbol in the built libvireo, as the section library binds it.
namespace {

using Show3D = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const double*,
                                const std::int32_t*, const void*, const std::int32_t*);

void* Bibliothek()
{
    // The static handle is filled once and shared by both symbol lookups, so SHOW3D and
    // VIREOSPRACHE act on the same loaded library. A failed load gives null, which the lookups
    // pass on.
    static void* h = dlopen(VIREO_BIBLIOTHEK, RTLD_NOW | RTLD_LOCAL);
    return h;
}

Show3D Funktion()
{
    return Bibliothek() ? reinterpret_cast<Show3D>(dlsym(Bibliothek(), "SHOW3D")) : nullptr;
}

using Sprache = void (*)(std::int32_t);

Sprache SpracheSetzen()
{
    return Bibliothek() ? reinterpret_cast<Sprache>(dlsym(Bibliothek(), "VIREOSPRACHE")) : nullptr;
}

// Finds a window opened since `vorher` was taken: take the snapshot with Fenster() before the call
// under test. Returns null when no new top-level widget has the name.
QWidget* Neues(const std::set<QWidget*>& vorher, const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!vorher.count(w) && w->objectName() == name) return w;
    return nullptr;
}

std::set<QWidget*> Fenster()
{
    const auto l = QApplication::topLevelWidgets();
    return {l.begin(), l.end()};
}

// A net of 21 lines of 41 points as the M-k-N diagram builds it: 868 points, 6 axes, 800 quadrilaterals.
struct Netz {
    std::vector<double> p;
    std::vector<std::int32_t> a, v;
    Netz()
    {
        for (int i = 0; i < 21; ++i)
            for (int w = 0; w < 41; ++w) {
                const double k = (w - 20) * 0.5;
                p.insert(p.end(), {k, -1000.0 + 50.0 * i, 100.0 * std::tanh(k / 4.0) * (1.0 + i / 20.0)});
            }
        // These seven points get the indices 861 to 867, after the 21 · 41 = 861 net points. 867
        // is the origin from which the axes start.
        for (const auto& q : std::vector<std::array<double, 3>>{
                 {10, 0, 0}, {-10, 0, 0}, {0, -1000, 0}, {0, 0, 0}, {0, 0, 200}, {0, 0, -200}, {0, 0, 0}})
            p.insert(p.end(), q.begin(), q.end());
        // For j = 3 the end point 864 is the origin too, so this axis has zero length and an empty
        // label.
        for (int j = 0; j < 6; ++j) a.insert(a.end(), {867, 861 + j});
        for (int i = 0; i < 20; ++i)
            for (int w = 0; w < 40; ++w)
                v.insert(v.end(), {i * 41 + w, i * 41 + w + 1, (i + 1) * 41 + w + 1, (i + 1) * 41 + w});
    }
};

TEST(Vireo, Show3DZeigtDasNetzNachDerFreigabe)
{
    const Show3D show = Funktion();
    ASSERT_NE(show, nullptr) << dlerror();
    const auto vorher = Fenster();
    {
        auto n = std::make_unique<Netz>();
        EXPECT_EQ(show(868, 6, 0, 800, n->p.data(), n->a.data(), nullptr, n->v.data()), 0);
    }   // the caller frees its arrays at once
    QPointer<QWidget> w = Neues(vorher, "TVireoForm");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isModal());
    QApplication::processEvents();
    const QImage bild = w->grab().toImage();
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); y += 4)
        for (int x = 0; x < bild.width(); x += 4) farben.insert(bild.pixel(x, y));
    // An unpainted or blank picture would give one colour; background, fill and lines together
    // give more than two.
    EXPECT_GT(farben.size(), 2u);
    w->close();
    QApplication::processEvents();
}

TEST(Vireo, FalscherIndexGibtEineMeldung)
{
    const Show3D show = Funktion();
    const Sprache sprache = SpracheSetzen();
    ASSERT_NE(show, nullptr);
    ASSERT_NE(sprache, nullptr);
    const double p[] = {0, 0, 0, 1, 1, 1};
    const std::int32_t a[] = {0, 1};
    // With two points the valid indices are 0 and 1, so the third corner, 5, is the first to be
    // refused.
    const std::int32_t v[] = {0, 1, 5, 0};
    for (const auto& [englisch, text] :
         {std::pair{0, "Viereck 0 nennt den Punkt 5, es gibt nur die Punkte 0 bis 1."},
          std::pair{1, "Quadrilateral 0 names point 5, there are only points 0 to 1."}}) {
        sprache(englisch);
        const auto vorher = Fenster();
        EXPECT_EQ(show(2, 1, 0, 1, p, a, nullptr, v), -1);
        EXPECT_EQ(Neues(vorher, "TVireoForm"), nullptr);
        auto* box = qobject_cast<QMessageBox*>(Neues(vorher, "VireoMeldung"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), text);
        box->close();
        QApplication::processEvents();
    }
    sprache(0);
}

TEST(Vireo, DrehenUndZoomen)
{
    Netz n;
    std::string f;
    auto s = vireo::KopiereSzene(868, 6, 800, n.p.data(), n.a.data(), n.v.data(), f);
    ASSERT_TRUE(s);
    vireo::TVireoForm form(std::move(*s));
    // The form lives on the stack here, so closing it must not make Qt delete it.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    const double az = form.AktAnsicht().Azimut;
    testhilfe::MausTreiber(form.Flaeche()).Ziehen(QPoint(100, 100), QPoint(150, 100));
    // 50 pixels to the right at 0.01 radians per pixel give 0.5; 0.6 + 0.5 = 1.1 stays below π, so
    // the azimuth does not wrap.
    EXPECT_NEAR(form.AktAnsicht().Azimut, az + 0.5, 1e-9);
    QKeyEvent links(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&form, &links);
    EXPECT_NEAR(form.AktAnsicht().Azimut, az + 0.4, 1e-9);
    const double h = form.AktAnsicht().Hoehe;
    QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&form, &hoch);
    EXPECT_NEAR(form.AktAnsicht().Hoehe, h + 0.1, 1e-9);
    testhilfe::MausTreiber(form.Flaeche()).Rad(QPoint(100, 100), 2);
    // Two wheel steps multiply the zoom by 1.1 twice: 1.0 · 1.1² = 1.21.
    EXPECT_NEAR(form.AktAnsicht().Zoom, 1.21, 1e-9);
    form.close();
}

} // namespace
