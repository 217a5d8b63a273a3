#include "platform/registry.h"

#include <QSettings>
#include <QStringList>

namespace qv {
namespace {

// Keys present on every Windows machine of the program's users.
const QStringList kStandardKeys = {"Software\\Microsoft\\MediaPlayer"};

QString group(const QString& key) { return QString(key).replace('\\', '/'); }

class SettingsRegistry : public Registry {
 public:
  bool keyExists(const QString& key) override {
    if (kStandardKeys.contains(key, Qt::CaseInsensitive)) return true;
    QSettings s = settings();
    return s.value(group(key) + "/.key").toBool() || !childKeys(s, key).isEmpty();
  }
  void createKey(const QString& key) override {
    QSettings s = settings();
    s.setValue(group(key) + "/.key", true);
  }
  std::optional<int> readInteger(const QString& key, const QString& name) override {
    QSettings s = settings();
    const QVariant v = s.value(group(key) + '/' + name);
    bool ok = false;
    const int value = v.toInt(&ok);
    return v.isValid() && ok ? std::optional<int>(value) : std::nullopt;
  }
  void writeInteger(const QString& key, const QString& name, int value) override {
    QSettings s = settings();
    s.setValue(group(key) + '/' + name, value);
  }

 private:
  static QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quadrivento", "registro");
  }
  static QStringList childKeys(QSettings& s, const QString& key) {
    s.beginGroup(group(key));
    QStringList keys = s.childKeys();
    s.endGroup();
    return keys;
  }
};

SettingsRegistry realRegistry;
Registry* current = nullptr;

}  // namespace

Registry& registry() { return current ? *current : realRegistry; }
void setRegistry(Registry* r) { current = r; }

}  // namespace qv
