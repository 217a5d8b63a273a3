/*
 * A loopback HTTP server for tests that listens on a free port the system picks, which base()
 * exposes as a URL. Each connection is buffered until the request head ends. Its path is recorded
 * in `requested` and looked up in `replies`, with a 404 for unknown paths. That reply is then
 * dropped, sent without a length, trickled a byte per tick, cut to half its body, or sent whole,
 * and the connection is closed.
 */
#include "support/http_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace qvtest {

HttpServer::HttpServer() {
  // Port 0 lets the system choose a free port.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      auto buffer = std::make_shared<QByteArray>();
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        if (!buffer->contains("\r\n\r\n")) return;
        // The path is the request line's second space-separated token, so "GET /a HTTP/1.1" gives
        // "/a".
        const QString path = QString::fromLatin1(buffer->split(' ').value(1));
        requested << path;
        const HttpReply reply = replies.value(path, HttpReply{404, "non trovato"});
        if (reply.dropBeforeAnswer) return socket->disconnectFromHost();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
        if (!reply.omitLength) head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        head += "Connection: close\r\n" + reply.extraHeaders + "\r\n";
        socket->write(head);
        if (reply.trickleMs > 0) {
          auto* timer = new QTimer(socket);
          auto sent = std::make_shared<qsizetype>(0);
          // Each tick writes one body byte. Once all are sent, the timer stops and the socket
          // disconnects.
          connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            if (*sent >= body.size()) {
              timer->stop();
              socket->disconnectFromHost();
              return;
            }
            socket->write(body.mid((*sent)++, 1));
          });
          timer->start(reply.trickleMs);
          return;
        }
        socket->write(reply.dropMidway ? reply.body.left(reply.body.size() / 2) : reply.body);
        socket->flush();
        socket->disconnectFromHost();
      });
      // The socket deletes itself after disconnecting, taking its child trickle timer with it.
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString HttpServer::base() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

}  // namespace qvtest
