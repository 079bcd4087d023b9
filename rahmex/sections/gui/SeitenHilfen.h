/*
 * Inline helpers that create named input widgets, convert between std::string and QString, and
 * write values into widgets. Setze, Fuelle and Waehle block the widget's signals while they write,
 * so change handlers stay quiet and the caller must start any recalculation itself.
 */
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/qt/QtFarbe.h"

// Small helpers of the section editor's page widgets.
namespace rahmex::seiten {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QLineEdit* e) { return e->text().toStdString(); }

inline QLineEdit* Feld(QWidget* eltern, const char* name)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    return e;
}

// A sheet of a tab widget with its object name, laid out on a grid.
inline QGridLayout* Rasterblatt(const char* name, QWidget*& blatt)
{
    // The sheet has no parent yet, so the caller has to insert it into a tab widget; the returned
    // layout belongs to the sheet.
    blatt = new QWidget;
    blatt->setObjectName(name);
    return new QGridLayout(blatt);
}

inline QComboBox* Liste(QWidget* eltern, const char* name)
{
    auto* b = new QComboBox(eltern);
    b->setObjectName(name);
    return b;
}

inline void Farbe(QLineEdit* e, platform::Farbe f)
{
    e->setStyleSheet(QString("QLineEdit { background: %1; }").arg(platform::ZuQColor(f).name()));
}

inline void Setze(QLineEdit* e, const std::string& t)
{
    const QSignalBlocker b(e);
    e->setText(Q(t));
}

inline void Fuelle(QComboBox* b, const std::vector<std::string>& eintraege, int auswahl)
{
    // Without the blocker, clear and the first addItem would already report index changes.
    const QSignalBlocker s(b);
    b->clear();
    for (const auto& e : eintraege) b->addItem(Q(e));
    // An index past the end selects nothing: with 3 entries, 2 is kept and 3 becomes -1.
    b->setCurrentIndex(auswahl < b->count() ? auswahl : -1);
}

// "d<sub>u</sub> =": a symbol with its index set below, as rich text.
inline QString IndexText(const std::string& zeichen, const std::string& index)
{
    // Both texts are escaped before the tags are added, so a "<" in a symbol is shown as a
    // character.
    return Q(zeichen).toHtmlEscaped() + "<sub>" + Q(index).toHtmlEscaped() + "</sub> =";
}

inline QLabel* Indexbeschriftung(QWidget* eltern, const char* name, const std::string& zeichen, const std::string& index)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setTextFormat(Qt::RichText);
    l->setText(IndexText(zeichen, index));
    return l;
}

inline void Waehle(QComboBox* b, int i)
{
    const QSignalBlocker s(b);
    // Same upper bound as in Fuelle; a passed -1 clears the selection.
    b->setCurrentIndex(i < b->count() ? i : -1);
}

} // namespace rahmex::seiten
