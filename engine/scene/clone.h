#pragma once
// Copies an object tree with its components (through the registry), the way
// a template is instantiated. The copy is not attached to any scene yet.
//
// A reference of a registered field (an object, a component, a binding's
// target or object argument) that points inside the original subtree points
// at the matching part of the copy: a cloned button bound to its own tile
// fires on the new tile. References to anything outside stay as they are.
#include <memory>

namespace lq {
class Object;
class Log;
std::unique_ptr<Object> clone_object(const Object& original, Log& log);
}  // namespace lq
