#pragma once
// HTTP download: a blocking GET of a URL into a file, in the window thread. No
// redirects are followed; any status other than 2xx, a dropped connection or a
// stall is an error (qv::Error). The download host is a user setting.
#include <QString>
#include <functional>

namespace qv {

using Progress = std::function<void(qint64 received, qint64 total)>;

// Downloads `url` into `fileName` (replaced only when the transfer completes).
void httpGet(const QString& url, const QString& fileName, const Progress& progress = {});

// The update host, "http://host[:port]" without a final slash: the setting
// "aggiornamento/host" of the program's settings, else the product's own host.
QString downloadHost();
void setDownloadHost(const QString& host);  // empty: back to the default

}  // namespace qv
