#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>

namespace testhilfe {

// The lines a shown message box's label shows, as its text lays them out.
inline QStringList GezeigteZeilen(const QMessageBox& box)
{
    const auto* label = box.findChild<const QLabel*>("qt_msgbox_label");
    if (!label) return {};
    QTextDocument d;
    d.setHtml(label->text());
    return d.toPlainText().split(QRegularExpression("[\\x{2028}\\x{2029}\\n]"));
}

// What of a shown message box's text cannot be seen, a line each: the text wider or taller than
// its label (laid out in the label's font), the label beyond the box, the box beyond its screen,
// and the words of `meldung` shown otherwise (`ganzeWoerter`; else only its characters). A label
// in a scroll area is seen as far as the area shows it or scrolls to it. Empty when all of it is
// seen.
inline std::vector<std::string> UngeseheneMeldung(const QMessageBox& box, const QString& meldung,
                                                  bool ganzeWoerter = true)
{
    const auto* label = box.findChild<const QLabel*>("qt_msgbox_label");
    if (!label) return {"no label qt_msgbox_label"};
    std::vector<std::string> f;
    auto zahl = [](double x) { return std::to_string(static_cast<long>(std::ceil(x))); };
    QTextDocument d;
    d.setDefaultFont(label->font());
    d.setDocumentMargin(0);
    d.setHtml(label->text());
    const QRect innen = label->contentsRect();
    if (d.idealWidth() > innen.width())
        f.push_back("text " + zahl(d.idealWidth()) + " px wide in a label of " + zahl(innen.width()));
    if (d.size().height() > innen.height())
        f.push_back("text " + zahl(d.size().height()) + " px high in a label of " + zahl(innen.height()));
    const QRect imKasten(label->mapTo(&box, QPoint(0, 0)), label->size());
    if (imKasten.left() < 0 || imKasten.right() >= box.width())
        f.push_back("label from " + zahl(imKasten.left()) + " to " + zahl(imKasten.right()) + " px in a box of " +
                    zahl(box.width()));
    if (const auto* bereich = qobject_cast<const QScrollArea*>(label->parentWidget()->parentWidget());
        bereich && bereich->widget() == label) {
        const QWidget* sicht = bereich->viewport();
        if (label->width() > sicht->width())
            f.push_back("label " + zahl(label->width()) + " px wide in a view of " + zahl(sicht->width()));
        if (bereich->verticalScrollBar()->maximum() < label->height() - sicht->height())
            f.push_back("label " + zahl(label->height()) + " px high in a view of " + zahl(sicht->height()) +
                        " scrolled at most " + zahl(bereich->verticalScrollBar()->maximum()));
        if (!QRect(QPoint(0, 0), box.size()).contains(QRect(sicht->mapTo(&box, QPoint(0, 0)), sicht->size())))
            f.push_back("view of the text beyond the box");
    }
    if (const QScreen* s = box.screen(); s && box.width() > s->availableGeometry().width())
        f.push_back("box " + zahl(box.width()) + " px wide on a screen of " + zahl(s->availableGeometry().width()));
    if (const QScreen* s = box.screen(); s && box.height() > s->availableGeometry().height())
        f.push_back("box " + zahl(box.height()) + " px high on a screen of " + zahl(s->availableGeometry().height()));
    QString gezeigt = d.toPlainText().simplified(), gemeint = meldung.simplified();
    if (!ganzeWoerter) {
        gezeigt.remove(' ');
        gemeint.remove(' ');
    }
    if (gezeigt != gemeint) f.push_back("shown \"" + gezeigt.toStdString() + "\"");
    return f;
}

// A short message's box as the program has made it since its lines stand whole: Qt's box of the
// same rich text (a line each), icon and OK button, its label as wide as the longest line, and as
// the caption beside the window frame's buttons.
inline std::unique_ptr<QMessageBox> KurzeBoxWieBisher(const QString& text, QMessageBox::Icon symbol, const QString& titel)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(symbol);
    box->setWindowTitle(titel);
    box->setTextFormat(Qt::RichText);
    box->setText("<p style=\"white-space:pre\">" + text.toHtmlEscaped().replace('\n', "<br>") + "</p>");
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    const QFontMetrics fm(label->font());
    int breite = QFontMetrics(QApplication::font()).horizontalAdvance(titel) + 80;
    for (const QString& z : text.split('\n')) breite = std::max(breite, fm.horizontalAdvance(z) + 8);
    label->setMinimumWidth(breite);
    box->addButton(QMessageBox::Ok);
    return box;
}

// A refusal of `anzahl` recess polygons of a prestrained slab that take off nothing, a line each,
// every line wider than a message box may become on a screen of up to 1600 px.
inline std::string VieleAussparungen(bool englisch, int anzahl)
{
    std::string t;
    for (int i = 1; i <= anzahl; ++i) {
        const std::string nr = std::to_string(i), polygon = std::to_string(i + 1);
        t += englisch ? "Recess No. " + nr + " of the prestrained slab (polygon No. " + polygon +
                            ", material 2, ε0 = 0.35 ‰, ky = 0, kz = 0) takes off nothing: no solid polygon of its "
                            "class is left under it that it could take anything off.\r\n"
                      : "Aussparung Nr. " + nr + " der vorgespannten Platte (Polygon Nr. " + polygon +
                            ", Baustoff 2, ε0 = 0,35 ‰, ky = 0, kz = 0) nimmt nichts ab: unter ihr liegt kein "
                            "Vollpolygon ihrer Klasse mehr, von dem sie etwas abziehen könnte.\r\n";
    }
    return t;
}

} // namespace testhilfe
