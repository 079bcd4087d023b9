#pragma once

// The editor's access to the library's dialogs by window and control name (Werkzeugdialoge.h)
// over the window register: edits, boxes, spin boxes, check and radio buttons, buttons.
namespace sektra2 {

// Sets the generic entries of Dialogzugriff (the previews stay as the dialogs set them).
void VerbindeDialogzugriff();

} // namespace sektra2
