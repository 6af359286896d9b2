#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// "Export Page": a page the program wrote into `page_folder` (with its trailing separator), as
// one file that needs nothing beside it and runs and fetches nothing when it is opened, to be
// mailed or kept anywhere.
//
// The page is read by an HTML parser (HtmlTree: the parsing algorithm of web browsers) and
// written again from what it holds, through allowlists: elements of text, tables, lists and
// pictures with their presentational attributes, and styles that name nothing (SafeStyle). So no
// script, event handler, frame, object, form, refresh, base, link, SVG, comment or unknown
// attribute reaches the exported page. A picture (img src, a background) is kept only when it is
// an image file inside `pictures_folder` (the decks' folder, with its trailing separator), a
// regular file of at most kMaxPictureBytes: it goes in as a data: address, each file read once;
// every other reference is dropped, so nothing of the machine but the deck's pictures leaves it.
// Links to a place in the page and to web or mail addresses stay (they load nothing until
// followed). The page declares UTF-8 and a Content-Security-Policy that lets it load nothing but
// its own data: pictures.
//
// `page` is in the code page its content-type line names. Fails with the parser's message for a
// page larger than kMaxPageBytes or one the parser gives up on, and when the pictures together
// exceed kMaxPicturesBytes.
std::string SelfContainedPage(std::string_view page, const std::string& page_folder,
                              const std::string& pictures_folder);

inline constexpr std::size_t kMaxPageBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxPictureBytes = std::size_t{32} << 20;
inline constexpr std::size_t kMaxPicturesBytes = std::size_t{384} << 20;

// The Content-Security-Policy an exported page declares.
inline constexpr char kExportedPagePolicy[] =
    "default-src 'none'; img-src data:; style-src 'unsafe-inline'; base-uri 'none'; "
    "form-action 'none'";

// The bytes as base64 (RFC 4648, with padding, no line breaks).
std::string Base64(std::string_view bytes);

// The media type of a picture file by its extension (jpg, jpeg, png, gif, bmp, webp), or "" for
// any other file.
std::string PictureMediaType(std::string_view path);

}  // namespace sibylon
