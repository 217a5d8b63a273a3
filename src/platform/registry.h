#pragma once
// The registry: integer values under keys of the current user. On this system it
// is kept in the user's settings; keys that every Windows machine has count as
// existing, as they would there. Tests install an in-memory double.
#include <QString>
#include <optional>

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

}  // namespace qv
