#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace core {
class Router;
} // namespace core
namespace brevont::platform::authkit {
class Auth;
} // namespace brevont::platform::authkit

namespace brevont::data {

// A compiled-in sign-in configuration text, or the object the local configuration file gives
// under "client"/`clientKey` in its place (the simulated service writes them, as its ports vary).
QByteArray signInConfigurationText(
    const core::Router& router, const QString& clientKey, const QString& resource);

// The sign-in kit, configured as above and keeping its user in the program's data folder.
std::shared_ptr<platform::authkit::Auth> makeSignInKit(const core::Router& router);

} // namespace brevont::data
