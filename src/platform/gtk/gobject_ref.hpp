#pragma once
#include <glib-object.h>

namespace meridex::gtk {

// Owns the reference a constructor function returned (sinking it if floating) and drops it when destroyed.
template <class T>
class GObjectRef {
 public:
  explicit GObjectRef(T* object) : object_(object) {
    if (g_object_is_floating(object_)) g_object_ref_sink(object_);
  }
  ~GObjectRef() { g_object_unref(object_); }
  GObjectRef(const GObjectRef&) = delete;
  GObjectRef& operator=(const GObjectRef&) = delete;

  T* get() const { return object_; }

 private:
  T* object_;
};

}  // namespace meridex::gtk
