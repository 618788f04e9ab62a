#pragma once

class QSaveFile;

namespace duzi::utils {

// Commits a save file only when everything written reached it. QSaveFile::commit does not notice
// the write of its last buffered bytes failing (a full disk, a size limit) and would replace the
// old file with a short one; here the file is dropped instead and the old one stays.
bool commitWhole(QSaveFile& file);

} // namespace duzi::utils
