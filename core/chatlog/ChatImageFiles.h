#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QMimeData;

namespace core::chatlog {

// The folder the image file dialog opens in: the last one used, else the user's pictures folder.
QString imageDirectory();
void setImageDirectory(const QString& folder);

// Suffixes of the image formats this Qt reads and the MIME database calls images; built once.
QStringList supportedImageSuffixes();
// "Image files (*bmp *gif *png)": the patterns carry no dot.
QString imageFileDialogFilter();
// By the name only: the first MIME type of the name is an image type.
bool isImageFile(const QString& fileName);
// True for an empty list.
bool areAllImageFiles(const QList<QUrl>& urls);
// The local path of exactly one dropped file with an image suffix; empty otherwise.
QString imageFileFromMimeData(const QMimeData* data);

} // namespace core::chatlog
