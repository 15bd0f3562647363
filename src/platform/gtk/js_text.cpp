#include "platform/gtk/js_text.hpp"

#include "platform/gtk/gobject_ref.hpp"

namespace meridex::gtk {
namespace {

// Owns one reference to a GBytes (no GObject, so not a GObjectRef) and drops it when destroyed.
class BytesRef {
 public:
  explicit BytesRef(GBytes* bytes) : bytes_(bytes) {}
  ~BytesRef() { g_bytes_unref(bytes_); }
  BytesRef(const BytesRef&) = delete;
  BytesRef& operator=(const BytesRef&) = delete;

  GBytes* get() const { return bytes_; }

 private:
  GBytes* bytes_;
};

}  // namespace

std::optional<std::string> jsText(JSCValue* value) {
  if (!jsc_value_is_string(value)) return std::nullopt;
  const BytesRef bytes(jsc_value_to_string_as_bytes(value));
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  return std::string(data ? data : "", size);
}

std::optional<std::string> jsTextProperty(JSCValue* object, const char* name) {
  const GObjectRef<JSCValue> property(jsc_value_object_get_property(object, name));
  return jsText(property.get());
}

}  // namespace meridex::gtk
