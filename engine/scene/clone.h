#pragma once
// Copies an object tree with its components (through the registry), the way
// a template is instantiated. The copy is not attached to any scene yet.
#include <memory>

namespace lq {
class Object;
class Log;
std::unique_ptr<Object> clone_object(const Object& original, Log& log);
}  // namespace lq
