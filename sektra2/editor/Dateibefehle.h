#pragma once

namespace platform {
class DateiDialog;
}

// File commands of the editor: New, Open, Save, Save As and Reload. The dialogs are the
// window's; the view is refitted to breite × hoehe pixels.
namespace sektra2 {

void BefehlNeu(platform::DateiDialog& speichern, int breite, int hoehe);
void BefehlOeffnen(platform::DateiDialog& oeffnen, platform::DateiDialog& speichern, int breite, int hoehe);
void BefehlSpeichern(platform::DateiDialog& speichern);
void BefehlSpeichernAls(platform::DateiDialog& speichern);
void BefehlNeuLaden(int breite, int hoehe);
// Recent file n (1 .. 4 of ZuletztGeoeffnet); an empty entry does nothing.
void BefehlZuletztGeoeffnet(int n, platform::DateiDialog& speichern, int breite, int hoehe);

} // namespace sektra2
