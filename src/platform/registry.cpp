/*
 * Keeps registry-style keys and integer values in a user-scope INI file, one group per key with
 * backslashes turned into slashes. createKey marks a key with a ".key" value. A key exists when it
 * is marked, holds values, or is one of the standard keys (case-insensitive). Each call opens its
 * own QSettings, and every write goes through saveSettings, which syncs and shows at most one
 * failure notice until resetSettingsNotice clears the flag.
 */
#include "platform/registry.h"

#include <QSettings>
#include <QStringList>

#include "platform/dialogs.h"

namespace qv {
namespace {

// Keys present on every Windows machine of the program's users.
const QStringList kStandardKeys = {"Software\\Microsoft\\MediaPlayer"};

// "Software\\A\\B" becomes the group "Software/A/B".
QString group(const QString& key) { return QString(key).replace('\\', '/'); }

class SettingsRegistry : public Registry {
 public:
  bool keyExists(const QString& key) override {
    if (kStandardKeys.contains(key, Qt::CaseInsensitive)) return true;
    QSettings s = settings();
    // A key that only has values written under it, and was never created, counts as existing too.
    return s.value(group(key) + "/.key").toBool() || !childKeys(s, key).isEmpty();
  }
  void createKey(const QString& key) override {
    QSettings s = settings();
    s.setValue(group(key) + "/.key", true);
    saveSettings(s);
  }
  std::optional<int> readInteger(const QString& key, const QString& name) override {
    QSettings s = settings();
    const QVariant v = s.value(group(key) + '/' + name);
    bool ok = false;
    const int value = v.toInt(&ok);
    // An absent value, or one that is not an integer such as "abc", gives nullopt.
    return v.isValid() && ok ? std::optional<int>(value) : std::nullopt;
  }
  void writeInteger(const QString& key, const QString& name, int value) override {
    QSettings s = settings();
    s.setValue(group(key) + '/' + name, value);
    saveSettings(s);
  }

 private:
  static QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quadrivento", "registro");
  }
  // Lists only the values directly under the key, not its subgroups.
  static QStringList childKeys(QSettings& s, const QString& key) {
    s.beginGroup(group(key));
    QStringList keys = s.childKeys();
    s.endGroup();
    return keys;
  }
};

SettingsRegistry realRegistry;
Registry* current = nullptr;
bool notSavedTold = false;

}  // namespace

Registry& registry() { return current ? *current : realRegistry; }
void setRegistry(Registry* r) { current = r; }

void saveSettings(QSettings& settings) {
  settings.sync();
  // The status is read after sync, so it reflects the write just made.
  if (settings.status() == QSettings::NoError || notSavedTold) return;
  notSavedTold = true;
  showMessage(QString("Attenzione: le impostazioni del programma non sono state salvate, perché il file \"%1\" non "
                      "si può scrivere (il disco è pieno o la cartella non è scrivibile). Le scelte fatte ora non "
                      "saranno ricordate alla prossima apertura del programma.")
                  .arg(settings.fileName()));
}

void resetSettingsNotice() { notSavedTold = false; }

}  // namespace qv
