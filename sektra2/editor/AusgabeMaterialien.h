#pragma once

#include <string>

namespace sektra2 {

// Appends the materials of EditorBaustoffListe that a polygon or a group names, each with its law.
void AusgabeMaterialien(std::string& Text);

} // namespace sektra2
