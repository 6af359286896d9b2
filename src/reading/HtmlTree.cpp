#include "reading/HtmlTree.h"

#include <chrono>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>

#include "base/AppError.h"
#include "base/UserText.h"

namespace sibylon {
namespace {

// What one parse may take. A reading's page of thirty cards takes a few milliseconds and a few
// megabytes.
constexpr std::size_t kMaxBytes = std::size_t{512} << 20;

// Every block the parser takes is kept on a list, so that a parse given up half-way is freed
// whole.
struct alignas(std::max_align_t) Block {
  Block* prev;
  Block* next;
  std::size_t size;
};

}  // namespace

struct HtmlTree::Arena {
  Arena() { blocks.prev = blocks.next = &blocks; }
  ~Arena() {
    for (Block* block = blocks.next; block != &blocks;) {
      Block* next = block->next;
      std::free(block);
      block = next;
    }
  }
  Block blocks{};
  std::size_t bytes = 0;
  std::chrono::steady_clock::time_point deadline;
  std::jmp_buf overrun;
};

namespace {

// The parser's allocator. It is called at every step of the parse that makes something (each tag
// and each node), so it is also where a parse that runs out of its budget is stopped: the parser
// is C and holds nothing outside the arena, so leaving it by longjmp loses nothing.
void* Allocate(void* userdata, std::size_t size) {
  auto* arena = static_cast<HtmlTree::Arena*>(userdata);
  if (size > kMaxBytes - arena->bytes || std::chrono::steady_clock::now() > arena->deadline) {
    std::longjmp(arena->overrun, 1);
  }
  auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
  if (!block) std::longjmp(arena->overrun, 1);
  block->size = size;
  block->prev = &arena->blocks;
  block->next = arena->blocks.next;
  arena->blocks.next->prev = block;
  arena->blocks.next = block;
  arena->bytes += size;
  return block + 1;
}

void Deallocate(void* userdata, void* pointer) {
  if (!pointer) return;
  auto* arena = static_cast<HtmlTree::Arena*>(userdata);
  Block* block = static_cast<Block*>(pointer) - 1;
  block->prev->next = block->next;
  block->next->prev = block->prev;
  arena->bytes -= block->size;
  std::free(block);
}

}  // namespace

AppError PageTooComplex() {
  return AppError(USER_TEXT("AppError", "The page is too large or too deeply nested to be read"),
                  {});
}

HtmlTree::HtmlTree(std::string_view utf8, GumboTag fragment_context, std::chrono::milliseconds time)
    : text_(utf8), arena_(new Arena) {
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = Allocate;
  options.deallocator = Deallocate;
  options.userdata = arena_;
  options.max_errors = 0;
  options.fragment_context = fragment_context;
  arena_->deadline = std::chrono::steady_clock::now() + time;
  if (setjmp(arena_->overrun) == 0) {
    output_ = gumbo_parse_with_options(&options, text_.data(), text_.size());
  }
  if (!output_) {
    delete arena_;
    throw PageTooComplex();
  }
}

// The tree is freed with its arena: no walk over a deep tree.
HtmlTree::~HtmlTree() { delete arena_; }

}  // namespace sibylon
