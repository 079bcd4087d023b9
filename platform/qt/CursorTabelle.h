#pragma once

#include <QCursor>

#include <map>
#include <string>

namespace platform {

// Number of the system's pointing-hand cursor.
inline constexpr int crHandPoint = -21;

// The screen's table of tool cursors by number; 0 and numbers without a cursor give the arrow,
// crHandPoint the pointing hand.
class CursorTabelle {
public:
    // Creates the cursor of a resource name under the number (its picture is drawn here).
    void Lade(int nummer, const std::string& ressource);
    bool Geladen(int nummer) const { return cursor_.count(nummer) != 0; }
    QCursor Cursor(int nummer) const;
    // Resource name of a loaded cursor, empty otherwise.
    std::string Ressource(int nummer) const;
    int Anzahl() const { return static_cast<int>(cursor_.size()); }
    void Leeren() { cursor_.clear(); }

private:
    struct Eintrag {
        std::string ressource;
        QCursor cursor;
    };
    std::map<int, Eintrag> cursor_;
};

// The program's cursor table.
CursorTabelle& Cursors();

} // namespace platform
