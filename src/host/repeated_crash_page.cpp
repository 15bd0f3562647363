/*
 * Returns one fixed HTML document built into the program, with its style inline and only generic
 * font fallbacks, so nothing else is fetched.
 */
#include "host/repeated_crash_page.hpp"

namespace meridex {

std::string_view repeatedCrashPage() {
  // The raw literal, delimited by html(, needs no escaping of quotes or the apostrophe, and it has
  // static storage, so the returned view never dangles.
  return R"html(<!doctype html>
<html lang="tr">
<head>
<meta charset="utf-8">
<title>Zorv Meridex</title>
<style>
  body { margin: 0; height: 100vh; display: flex; align-items: center; justify-content: center;
         background: #0b1220; color: #e2e8f0; font: 15px/1.6 "Roboto", "DejaVu Sans", sans-serif; }
  main { max-width: 560px; padding: 32px; border: 1px solid #334155; border-radius: 12px; background: #111a2e; }
  h1 { margin: 0 0 12px; font-size: 20px; color: #f87171; }
  p { margin: 8px 0; }
</style>
</head>
<body>
<main>
<h1>Sayfa art arda çöktü</h1>
<p>Çalışma sayfasının işlemi kısa sürede üç kez beklenmedik biçimde kapandı. Döngüye girmemek için sayfa yeniden başlatılmadı.</p>
<p>Kaydedilmiş arşiviniz ve ayarlarınız yerinde duruyor. Pencereyi kapatıp Zorv Meridex'i yeniden açın.</p>
</main>
</body>
</html>
)html";
}

}  // namespace meridex
