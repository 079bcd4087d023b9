// The captions of the section-values dialog and of the material dialog's EC2 page are shown
// whole in both languages: every label, button and group title gets the room its text needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <string>

#include "Fensterhilfen.h"
#include "platform/qt/QtSprache.h"
#include "sektra2/editor/gui/Bibliothek.h"

namespace sektra2::test {
namespace {

// Measures captions in the section-values dialog and on the pages of the material dialog's tabs,
// first in German, then in English. SetUp creates the windows and puts one linear concrete into
// the material list; the test then shows each window and lets Qt process its layout before
// measuring. Abgeschnitten returns one entry per caption whose needed size exceeds the widget's,
// so an empty vector means nothing is cut, and a failure prints the captions themselves.
class BeschriftungenT : public BibliotheksFensterTest {
protected:
    void SetUp() override
    {
        BibliotheksFensterTest::SetUp();
        ErzeugeFenster();
        TMaterial& m = BaustoffListe.Add();
        m.Name = "C30/37";
        m.Typ = 1;
        m.EModul = 30e6;
        m.Beton = true;
    }
    // Every visible caption below w that is cut: its text and what is missing.
    static std::vector<std::string> Abgeschnitten(QWidget* w)
    {
        std::vector<std::string> cut;
        auto melde = [&](QWidget* x, const QString& text, int fehlt) {
            // Zero or a negative value means the text fits, with room to spare.
            if (fehlt > 0) cut.push_back(x->objectName().toStdString() + " \"" + text.toStdString() + "\" " + std::to_string(fehlt));
        };
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
            // A wrapped label may be narrow, so its height at the present width counts; a
            // single-line label is judged by its width.
            if (l->wordWrap()) melde(l, l->text(), l->heightForWidth(l->width()) - l->height());
            else melde(l, l->text(), l->sizeHint().width() - l->width());
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(w) && !b->text().isEmpty() && (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)))
                melde(b, b->text(), b->sizeHint().width() - b->width());
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g->isVisibleTo(w) && !g->title().isEmpty())
                melde(g, g->title(), g->fontMetrics().horizontalAdvance(g->title()) + 16 - g->width());
        return cut;
    }
};

TEST_F(BeschriftungenT, QuerschnittswerteUndEC2SeiteGanz)
{
    for (bool englisch : {false, true}) {
        if (englisch) WechsleSprache();
        QWidget* q = Fenster("TQuerschnitt");
        ASSERT_TRUE(q);
        q->show();
        QApplication::processEvents();
        EXPECT_EQ(Abgeschnitten(q), std::vector<std::string>{}) << englisch;
        q->hide();

        QWidget* m = Fenster("TNeuMaterial");
        ASSERT_TRUE(m);
        auto* seiten = m->findChild<QTabWidget*>();
        ASSERT_TRUE(seiten);
        m->show();
        for (int i = 0; i < seiten->count(); ++i) {
            // Qt keeps the other pages hidden, so each must become current and be laid out before
            // its widths mean anything.
            seiten->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(Abgeschnitten(seiten->currentWidget()), std::vector<std::string>{})
                << englisch << " " << seiten->currentWidget()->objectName().toStdString();
        }
        m->hide();
    }
}

} // namespace
} // namespace sektra2::test
