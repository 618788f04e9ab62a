#pragma once

class QFont;

// The application's default font with a Roboto family and style; the font files are
// registered at start-up.
QFont robotoNormalFont();
QFont robotoNormalFontPt(int pointSize);
QFont robotoNormalFontPx(int pixelSize);
QFont robotoMediumFont();
QFont robotoMediumFontPt(int pointSize);
QFont robotoMediumFontPx(int pixelSize);
QFont robotoLightFont();
QFont robotoLightFontPt(int pointSize);
QFont robotoLightFontPx(int pixelSize);
QFont robotoBoldFont();
QFont robotoBoldFontPt(int pointSize);
QFont robotoBoldFontPx(int pixelSize);
