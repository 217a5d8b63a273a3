#pragma once
// A small HTTP server on 127.0.0.1 for the tests: answers each path with a
// scripted reply, served in the thread that runs the event loop.
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QTcpServer>

namespace qvtest {

struct HttpReply {
  int status = 200;
  QByteArray body;
  bool dropMidway = false;  // sends half the body, then closes the connection
  QByteArray extraHeaders;  // e.g. "Location: http://...\r\n"
  int trickleMs = 0;        // sends the body one byte at a time, this many ms apart
  bool omitLength = false;  // no Content-Length: the body ends when the connection closes
  bool dropBeforeAnswer = false;  // reads the request, then closes the connection without a word
};

class HttpServer : public QObject {
 public:
  HttpServer();
  QString base() const;  // "http://127.0.0.1:port"
  QMap<QString, HttpReply> replies;  // by path; a path not here gets 404
  QStringList requested;

 private:
  QTcpServer server_;
};

}  // namespace qvtest
