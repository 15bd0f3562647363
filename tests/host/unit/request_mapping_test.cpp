/*
 * Tests answerWebRequest, which maps a URL on the application origin to a file in a packaged table
 * and answers with its decompressed bytes and a content type. Unknown paths, other origins and
 * hostile paths fall back to "/index.html", while the content type still follows the requested
 * path. requestPathFromUrl cuts the query and fragment, percent-decodes, and repairs UTF-8.
 * packagedFileKey turns the path into a table key. The table comes from FixtureTable, compressed
 * at test time.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixture_table.hpp"
#include "host/application_origin.hpp"
#include "host/packaged_file_lookup.hpp"
#include "host/request_path.hpp"
#include "host/web_request_answer.hpp"

namespace meridex {
namespace {

const std::string indexPage = "<!DOCTYPE html><html lang=\"tr\"><title>Zorv Meridex</title><div id=\"root\"></div>";
const std::string stylesheet = "body{margin:0}";
const std::string moduleScript = "export const x = 1;";
const std::string reportPage = "<p>rapor</p>";
const std::string sectionIndex = "<p>belgeler</p>";

// "/Flanş 50.css" checks that a decoded non-ASCII letter and a space reach the lookup intact.
const testing::FixtureTable fixture({
    {"/index.html", indexPage},
    {"/assets/index-DElJFwyf.css", stylesheet},
    {"/assets/index-K1ezNqAQ.js", moduleScript},
    {"/rapor.html", reportPage},
    {"/belgeler/index.html", sectionIndex},
    {"/Flanş 50.css", stylesheet},
});

std::string url(const std::string& path) { return std::string(applicationOrigin) + path; }

struct Answer {
  std::string body;
  std::string contentType;
};

// A failed answer is recorded by EXPECT_TRUE and returns an empty Answer, so the calling test also
// fails on the body instead of reading an error value.
Answer ask(const std::string& requestUrl) {
  auto answer = answerWebRequest(fixture.table(), requestUrl, applicationOrigin);
  EXPECT_TRUE(answer.ok()) << requestUrl;
  if (!answer) return {};
  const auto& response = answer.value();
  return {std::string(response.body.begin(), response.body.end()), response.contentType};
}

struct MappingCase {
  std::string url;
  std::string body;
  std::string contentType;
};

// Cases are named by index (URLs hold NUL and backslashes); failures print the URL.
void PrintTo(const MappingCase&, std::ostream*) {}

class RequestMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(RequestMapping, AnswersWithThePackagedFile) {
  const auto& expected = GetParam();
  const Answer answer = ask(expected.url);
  EXPECT_EQ(answer.body, expected.body) << expected.url;
  EXPECT_EQ(answer.contentType, expected.contentType) << expected.url;
}

// "#frag?no" shows the URL is cut at the first of "?" or "#". Escapes are decoded before lookup,
// so "c%73s" finds the stylesheet. "/index.html%00.js" keeps its decoded NUL, misses the table,
// and gets the page typed text/javascript. "/assets/../index.html" is not resolved; it misses and
// falls back to the page.
INSTANTIATE_TEST_SUITE_P(
    Paths, RequestMapping,
    ::testing::Values(MappingCase{url(""), indexPage, "text/html"}, MappingCase{url("/"), indexPage, "text/html"},
                      MappingCase{url("/index.html"), indexPage, "text/html"},
                      MappingCase{url("/assets/index-K1ezNqAQ.js?v=3#top"), moduleScript, "text/javascript"},
                      MappingCase{url("/assets/index-K1ezNqAQ.js#frag?no"), moduleScript, "text/javascript"},
                      MappingCase{url("/assets/index-DElJFwyf.c%73s"), stylesheet, "text/css"},
                      MappingCase{url("/assets/%69ndex-DElJFwyf.css"), stylesheet, "text/css"},
                      MappingCase{url("/Flan%C5%9F%2050.css"), stylesheet, "text/css"},
                      // ".html" and "/index.html" candidates, and a trailing slash
                      MappingCase{url("/rapor"), reportPage, "text/html"},
                      MappingCase{url("/belgeler/"), sectionIndex, "text/html"},
                      MappingCase{url("/belgeler"), sectionIndex, "text/html"},
                      // components split at "/" and "\", empty and "." dropped
                      MappingCase{url("//assets/./index-DElJFwyf.css"), stylesheet, "text/css"},
                      MappingCase{url("/assets\\index-DElJFwyf.css"), stylesheet, "text/css"},
                      MappingCase{url("/assets%5Cindex-DElJFwyf.css"), stylesheet, "text/css"},
                      // unknown paths fall back to the page; the type still follows the requested path
                      MappingCase{url("/no/such/file"), indexPage, "text/html"},
                      MappingCase{url("/modul/SPC"), indexPage, "text/html"},
                      MappingCase{url("/no/such/logo.svg"), indexPage, "image/svg+xml"},
                      MappingCase{url("/no/such/data.json"), indexPage, "application/json"},
                      // ".." is a name, never a step out of the table
                      MappingCase{url("/../../../etc/passwd"), indexPage, "text/html"},
                      MappingCase{url("/assets/../index.html"), indexPage, "text/html"},
                      MappingCase{url("/%2e%2e/%2E%2E/etc/hostname"), indexPage, "text/html"},
                      MappingCase{url("/..\\..\\windows\\win.ini"), indexPage, "text/html"},
                      MappingCase{url("/%00"), indexPage, "text/html"},
                      MappingCase{url("/index.html%00.js"), indexPage, "text/javascript"},
                      MappingCase{url("/%FF%FE%C3"), indexPage, "text/html"},
                      MappingCase{url("/%zz%4"), indexPage, "text/html"},
                      // another origin's URL names nothing here
                      MappingCase{"file:///etc/passwd", indexPage, "text/html"},
                      MappingCase{"http://example.com/assets/index-K1ezNqAQ.js", indexPage, "text/html"}));

// Each invalid "%FF" decodes to a three-byte replacement, so the decoded path stays about 100 KiB
// and must still fall back without failing.
TEST(RequestMapping, AHundredKilobytePathAnswersWithThePage) {
  const std::string longPath = "/" + std::string(100 * 1024, 'a') + ".js";
  EXPECT_EQ(ask(url(longPath)).body, indexPage);
  std::string escapes;
  for (int i = 0; i < 100 * 1024 / 3; ++i) escapes += "%FF";
  EXPECT_EQ(ask(url("/" + escapes)).body, indexPage);
}

// The NUL stays in the path, so the key misses and the page is served; cutting at the NUL would
// serve the script instead.
TEST(RequestMapping, EmbeddedNulBytesDoNotCutTheUrl) {
  using namespace std::string_literals;
  const std::string withNul = url("/assets/index-K1ezNqAQ.js\0.css"s);
  EXPECT_EQ(ask(withNul).body, indexPage);
}

// Exactly one header is sent, and it carries the origin, with no content security policy header.
TEST(RequestMapping, AnswersCarryTheOwnOriginAndNoSecurityPolicy) {
  auto answer = answerWebRequest(fixture.table(), url("/"), applicationOrigin);
  ASSERT_TRUE(answer.ok());
  const auto& headers = answer.value().headers;
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0].first, "Access-Control-Allow-Origin");
  EXPECT_EQ(headers[0].second, "meridex://app");
  EXPECT_EQ(answer.value().status, 200);
}

// With no page to fall back to, the error names the missing "/index.html".
TEST(RequestMapping, ATableWithoutThePageIsAnErrorNotACrash) {
  const testing::FixtureTable noPage({{"/a.js", "x"}});
  auto answer = answerWebRequest(noPage.table(), url("/missing"), applicationOrigin);
  ASSERT_FALSE(answer.ok());
  EXPECT_NE(answer.error().message.find("/index.html"), std::string::npos);
}

TEST(RequestMapping, ACorruptStreamIsAnErrorNotACrash) {
  const std::uint8_t garbage[] = {0xFF, 0xFF, 0xFF, 0xFF};
  // The declared size of 100 does not match the four garbage bytes, so decompression fails and
  // yields an error.
  const PackagedFile files[] = {{"/index.html", garbage, 100}};
  auto answer = answerWebRequest(PackagedFileTable(files), url("/"), applicationOrigin);
  EXPECT_FALSE(answer.ok());
}

struct PathCase {
  std::string url;
  std::string path;
};

void PrintTo(const PathCase&, std::ostream*) {}

class RequestPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RequestPath, IsCutDecodedAndStripped) {
  EXPECT_EQ(requestPathFromUrl(GetParam().url, applicationOrigin), GetParam().path) << GetParam().url;
}

// "/%2F" giving "/" shows the slashes are stripped before decoding, so an escaped slash survives.
// Only one trailing slash goes ("a//" gives "a/"), and a lone "%" is kept. A truncated sequence
// becomes one replacement character, and a bad continuation gives a replacement followed by the
// following byte. A URL on another origin maps to "index.html".
INSTANTIATE_TEST_SUITE_P(
    Urls, RequestPath,
    ::testing::Values(PathCase{"meridex://app", "index.html"}, PathCase{"meridex://app/", "index.html"},
                      PathCase{"meridex://app/?q", "index.html"}, PathCase{"meridex://app/a/b/", "a/b"},
                      PathCase{"meridex://app/a//", "a/"}, PathCase{"meridex://app/%2F", "/"},
                      PathCase{"meridex://app/Flan%C5%9F", "Flanş"}, PathCase{"meridex://app/%C5", "\xEF\xBF\xBD"},
                      PathCase{"meridex://app/%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      PathCase{"meridex://app/%F0%9F%94", "\xEF\xBF\xBD"},
                      PathCase{"meridex://app/%C3%28", "\xEF\xBF\xBD("}, PathCase{"meridex://app/100%", "100%"},
                      PathCase{"other://app/x", "index.html"}));

// Splits on both slash kinds, drops empty and "." components, keeps "..", and always leads with
// "/"; nothing left gives "/".
TEST(PackagedFileKey, JoinsTheKeptComponents) {
  EXPECT_EQ(packagedFileKey("assets/x.js"), "/assets/x.js");
  EXPECT_EQ(packagedFileKey("\\assets\\\\.\\x.js/"), "/assets/x.js");
  EXPECT_EQ(packagedFileKey("../x"), "/../x");
  EXPECT_EQ(packagedFileKey(""), "/");
  EXPECT_EQ(packagedFileKey("./."), "/");
}

}  // namespace
}  // namespace meridex
