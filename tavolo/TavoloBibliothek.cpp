// libtavolo: the Qt-free core (solver, spline, number texts) is linked in whole;
// the Qt parts (charts, viewer, text window) add their sources to this target.
#include "tavolo/Gleichungsloeser.h"
#include "tavolo/Spline.h"
