#pragma once
// The registry: integer values under keys of the current user. On this system it
// is kept in the user's settings; keys that every Windows machine has count as
// existing, as they would there. Tests install an in-memory double.
#include <QString>
#include <optional>

class QSettings;

namespace qv {

class Registry {
 public:
  virtual ~Registry() = default;
  virtual bool keyExists(const QString& key) = 0;
  virtual void createKey(const QString& key) = 0;
  virtual std::optional<int> readInteger(const QString& key, const QString& name) = 0;
  virtual void writeInteger(const QString& key, const QString& name, int value) = 0;
};

Registry& registry();
void setRegistry(Registry* r);  // nullptr: the real registry

// The registry's values and the program's other settings (the update host...) are kept
// in the user's settings files. Writes `settings` to its file; when the file cannot be
// written (a full disk, a folder that cannot be written) the user is told that the
// settings were not saved, once a run: a later failure in the same run tells nothing.
void saveSettings(QSettings& settings);
// Starts the run over for that notice (for tests, which are each a run of their own).
void resetSettingsNotice();

}  // namespace qv
