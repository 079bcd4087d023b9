#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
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
// and the words of `meldung` shown otherwise (`ganzeWoerter`; else only its characters). Empty when
// all of it is seen.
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
    if (label->x() < 0 || label->geometry().right() >= box.width())
        f.push_back("label from " + zahl(label->x()) + " to " + zahl(label->geometry().right()) + " px in a box of " +
                    zahl(box.width()));
    if (const QScreen* s = box.screen(); s && box.width() > s->availableGeometry().width())
        f.push_back("box " + zahl(box.width()) + " px wide on a screen of " + zahl(s->availableGeometry().width()));
    QString gezeigt = d.toPlainText().simplified(), gemeint = meldung.simplified();
    if (!ganzeWoerter) {
        gezeigt.remove(' ');
        gemeint.remove(' ');
    }
    if (gezeigt != gemeint) f.push_back("shown \"" + gezeigt.toStdString() + "\"");
    return f;
}

} // namespace testhilfe
