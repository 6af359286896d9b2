/*
 * Adds a flat outline to a PDF held in memory. Each bookmark whose destination name is in the
 * catalog's /Dests dictionary becomes an item leading there; the items are chained in order under
 * one outline dictionary, and the file is written back to memory. When no bookmark is found, the
 * input comes back unchanged; errors from qpdf come back as AppError.
 */
#include "reading/PdfOutline.h"

// Only qpdf's own smart pointers (std::shared_ptr) are used, none of its old ones.
#define POINTERHOLDER_TRANSITION 4
#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "base/AppError.h"

namespace sibylon {

// The outline is written with qpdf, the library made for changing the structure of a PDF; the web
// engine that prints the journal gives no outline of its own.
std::string WithPdfOutline(std::string_view pdf, const std::vector<PdfBookmark>& bookmarks) {
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    const std::string source(pdf);
    document.processMemoryFile("journal.pdf", source.data(), source.size());
    QPDFObjectHandle root = document.getRoot();
    // Only the catalog's /Dests dictionary is searched; without one, every bookmark is skipped.
    QPDFObjectHandle destinations = root.getKey("/Dests");

    QPDFObjectHandle outline = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outline.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (const PdfBookmark& bookmark : bookmarks) {
      // A destination "r2-top" is looked up under the name "/r2-top".
      const std::string key = "/" + bookmark.destination;
      if (!destinations.isDictionary() || !destinations.hasKey(key)) continue;
      QPDFObjectHandle item = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(bookmark.title));
      item.replaceKey("/Parent", outline);
      item.replaceKey("/Dest", destinations.getKey(key));
      // Each item points to the one before it and that one back to it, forming the /Prev and /Next
      // chain.
      if (!items.empty()) {
        item.replaceKey("/Prev", items.back());
        items.back().replaceKey("/Next", item);
      }
      items.push_back(item);
    }
    if (items.empty()) return source;
    outline.replaceKey("/First", items.front());
    outline.replaceKey("/Last", items.back());
    // All the items stand at the top level, so the count is the number of items.
    outline.replaceKey("/Count",
                       QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
    root.replaceKey("/Outlines", outline);
    // Opens the document with the outline panel shown.
    root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));

    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const AppError&) {
    throw;
  } catch (const std::exception& error) {
    throw AppError(error.what());
  }
}

}  // namespace sibylon
