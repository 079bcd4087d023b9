#pragma once

namespace platform {
class Picture;
}

namespace tavolo {

struct Diagramm;

// Draws a chart into a picture of the chart's size, replacing its content. Text extents come
// from the real fonts when an application with fonts is running.
void ZeichneDiagrammBild(platform::Picture& ziel, const Diagramm& d);

} // namespace tavolo
