/*
 * Serves requests for the application scheme from inside this process. registerAppScheme marks the
 * scheme secure and CORS-enabled, then gives WebKit answerRequest with the packaged file table as
 * its user data. answerRequest resolves each request's URI against that table through
 * answerWebRequest. A failure is logged and finished as a GIO error; a success becomes a WebKit
 * response carrying the answer's body, status, content type and extra headers. The table is held
 * only by pointer, so it must stay alive while the context can still call the handler.
 */
#include "platform/gtk/app_scheme_handler.hpp"

#include <libsoup/soup.h>

#include <string>

#include "host/application_origin.hpp"
#include "host/web_request_answer.hpp"

namespace meridex::gtk {
namespace {

void finishWithResponse(WebKitURISchemeRequest* request, WebResponse&& answer) {
  // The body vector moves to the heap so GBytes can point at its storage without copying. The free
  // function passed with it deletes the vector when the last reference to the bytes is dropped.
  auto* body = new std::vector<std::uint8_t>(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, answer.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The page sees only these headers, so the type goes here as well as into the response's MIME type.
  soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
  for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership of headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These three unrefs drop this function's own references. Once the response and stream are done
  // with the bytes, the last unref runs the free function that deletes the vector.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

void answerRequest(WebKitURISchemeRequest* request, gpointer tablePointer) {
  // This is the table registered in registerAppScheme, read back as const.
  const auto& table = *static_cast<const PackagedFileTable*>(tablePointer);
  auto answer = answerWebRequest(table, webkit_uri_scheme_request_get_uri(request), applicationOrigin);
  if (!answer) {
    g_printerr("zorv-meridex: cannot serve %s: %s\n", webkit_uri_scheme_request_get_uri(request),
               answer.error().message.c_str());
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, answer.error().message.c_str());
    // Each request is finished exactly once: with this error here, or with a response in
    // finishWithResponse.
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  finishWithResponse(request, std::move(answer).value());
}

}  // namespace

void registerAppScheme(WebKitWebContext* context, const PackagedFileTable& table) {
  const std::string scheme(applicationScheme);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  // The const_cast exists only because GLib's user-data slot is non-const; answerRequest reads the
  // table through a const reference. The null destroy notify means the context never frees the
  // table.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerRequest, const_cast<PackagedFileTable*>(&table),
                                         nullptr);
}

}  // namespace meridex::gtk
