#pragma once

#include <QByteArray>

#include <optional>

namespace ui::video {

// How the video pictures of this process are drawn. Where the only OpenGL driver draws on the
// CPU (virtual machines, remote desktops), every OpenGL widget makes its whole window be composed
// through that driver at each frame, and each context keeps a set of driver threads: there the
// pictures are drawn with the raster painter instead.
enum class PictureKind {
    OpenGl,
    Raster,
};

// Decided once, at the first picture, from the driver's renderer name; raster without OpenGL.
PictureKind pictureKind();
// Fixes the kind for the rest of the process (benchmarks, tests); nullopt decides again.
void setPictureKind(std::optional<PictureKind> kind);
// Whether a GL_RENDERER text names a driver that rasterises on the CPU.
bool isSoftwareRenderer(const QByteArray& renderer);

} // namespace ui::video
