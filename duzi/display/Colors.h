/*
 * Declares functions without parameters that return a QColor by value; the class is only
 * forward-declared, so a caller must include the QColor header itself.
 */
#pragma once

class QColor;

// Translucent black and white shared by the widgets.
QColor blackAlpha18();
QColor blackAlpha26();
QColor blackAlpha39();
QColor blackAlpha51();
QColor blackAlpha64();
QColor blackAlpha76();
QColor blackAlpha102();
QColor blackAlpha127();
QColor blackAlpha140();
QColor blackAlpha153();
QColor blackAlpha166();
QColor blackAlpha180();
QColor blackAlpha192();
QColor blackAlpha204();
QColor blackAlpha230();
QColor whiteAlpha165();
QColor whiteAlpha178();
QColor whiteAlpha230();
