// Page captions of the frame program's windows: at each window's own size every caption fits
// its tab, in German and in English.
#include "HauptfensterFixture.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <string>
#include <vector>

#include "rahmex/model/Einstellungen.h"
#include "rahmex/model/Globals.h"
#include "rahmex/shell/gui/Fensterliste.h"

namespace rahmex::test {
namespace {

// "window/page: caption" for every tab whose caption is wider than its tab allows.
std::vector<std::string> AbgeschnitteneReiter()
{
    std::vector<std::string> r;
    for (const auto& f : Formulare().Alle()) {
        if (!f->Gebaut()) continue;
        QWidget* w = f->Fenster();
        const bool offen = w->isVisible();
        if (!offen) w->show();
        for (QTabWidget* tab : w->findChildren<QTabWidget*>()) {
            if (!tab->isVisibleTo(w)) continue;
            QTabBar* bar = tab->tabBar();
            const QFontMetrics fm(bar->font());
            const int rand = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < tab->count(); ++i) {
                if (!bar->isTabVisible(i)) continue;
                const QString t = tab->tabText(i);
                if (fm.horizontalAdvance(t) + rand > bar->tabRect(i).width())
                    r.push_back(f->Name() + "/" + tab->widget(i)->objectName().toStdString() + ": " + t.toStdString() +
                                " (" + std::to_string(fm.horizontalAdvance(t) + rand) + " > " +
                                std::to_string(bar->tabRect(i).width()) + ")");
            }
        }
        if (!offen) w->hide();
    }
    return r;
}

class Reiter : public HauptfensterTest {};

TEST_F(Reiter, BeschriftungenPassenDeutschUndEnglisch)
{
    StarteBeispielDeutsch();
    ASSERT_FALSE(SpracheEnglisch);
    EXPECT_EQ(AbgeschnitteneReiter(), std::vector<std::string>{});
    fenster->BtnSpracheClick();
    ASSERT_TRUE(SpracheEnglisch);
    EXPECT_EQ(AbgeschnitteneReiter(), std::vector<std::string>{});
}

} // namespace
} // namespace rahmex::test
