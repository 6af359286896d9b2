#include <gtest/gtest.h>

#include "reading/PdfOutline.h"

// The outline is read back through qpdf's own document model, as a viewer walks it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "base/FileBytes.h"
#include "support/ErrorOf.h"

namespace sibylon {
namespace {

// A web engine's PDF of two sheets with the named destinations "r1" and "r2" (link targets).
const std::string kPdf = SIBYLON_FIXTURES "/pdf/two-readings.pdf";

TEST(PdfOutlineTest, OneBookmarkPerDestinationInTheirOrder) {
  const std::string pdf = WithPdfOutline(
      ReadFileBytes(kPdf),
      {{"2024-06-05 — Celtic Cross", "r1"}, {"Ölga's reading", "r2"}, {"not in the PDF", "r9"}});
  QPDF document;
  document.processMemoryFile("out.pdf", pdf.data(), pdf.size());
  QPDFObjectHandle root = document.getRoot();
  EXPECT_EQ(root.getKey("/PageMode").getName(), "/UseOutlines");
  QPDFObjectHandle outline = root.getKey("/Outlines");
  ASSERT_TRUE(outline.isDictionary());
  EXPECT_EQ(outline.getKey("/Count").getIntValue(), 2);
  std::vector<std::string> titles;
  std::vector<QPDFObjGen> pages;
  for (QPDFObjectHandle item = outline.getKey("/First"); item.isDictionary();
       item = item.getKey("/Next")) {
    titles.push_back(item.getKey("/Title").getUTF8Value());
    pages.push_back(item.getKey("/Dest").getArrayItem(0).getObjGen());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"2024-06-05 — Celtic Cross", "Ölga's reading"}));
  // Each bookmark leads to its own sheet: the first and the second page.
  const std::vector<QPDFObjectHandle> all_pages = document.getAllPages();
  ASSERT_EQ(all_pages.size(), 2u);
  EXPECT_EQ(pages, (std::vector<QPDFObjGen>{all_pages[0].getObjGen(), all_pages[1].getObjGen()}));
}

TEST(PdfOutlineTest, NoDestinationNoOutlineAndAnUnreadablePdfFails) {
  const std::string source = ReadFileBytes(kPdf);
  EXPECT_EQ(WithPdfOutline(source, {{"x", "r9"}}), source);
  EXPECT_NE(test::ErrorOf([] { WithPdfOutline("not a pdf", {{"x", "r1"}}); }), "no error");
}

}  // namespace
}  // namespace sibylon
