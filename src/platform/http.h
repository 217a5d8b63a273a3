#pragma once
// HTTP download: a blocking GET of a URL into a file, in the window thread. No
// redirects are followed; the body is streamed to the disk with every write
// checked. The download host and the time a download may take are user settings.
#include <QString>
#include <functional>

#include "platform/errors.h"

namespace qv {

// Why a download ended without its file.
class DownloadError : public Error {
 public:
  enum Kind {
    Network,   // no connection, a status other than 2xx, a transfer cut short
    Deadline,  // not complete within downloadDeadlineSeconds()
    TooLarge,  // a body larger than the download may be
  };
  DownloadError(Kind kind, const std::string& message) : Error(message), kind(kind) {}
  Kind kind;
};

using Progress = std::function<void(qint64 received, qint64 total)>;

// Downloads `url` into `fileName`, which is replaced only when the whole body is on
// the disk. Throws DownloadError, or FileError when the file cannot be written.
void httpGet(const QString& url, const QString& fileName, qint64 maxBytes, const Progress& progress = {});
// The longest cause httpGet itself writes for a failed download of `url`: a window that
// shows the cause makes room for it.
std::string longestDownloadCause(const QString& url);

// The update host, "http://host[:port]" without a final slash: the setting
// "aggiornamento/host" of the program's settings, else the product's own host.
QString downloadHost();
void setDownloadHost(const QString& host);  // empty: back to the default

// The longest a download may take, in seconds: the setting "aggiornamento/scadenza",
// else 60.
int downloadDeadlineSeconds();
void setDownloadDeadlineSeconds(int seconds);  // 0: back to the default

}  // namespace qv
