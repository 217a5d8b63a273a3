// Text pasted into the add window, in its two layouts, for the ten wheels and for
// the national wheel, and the boxes it fills read as the add reads them.
#include "archive/draw_entry.h"
#include "archive/paste_import.h"
#include "fuzz.h"
#include "platform/errors.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = qvfuzz::text(data, size);
  for (auto layout : {qv::PasteLayout::ResultsTable, qv::PasteLayout::OneValueALine}) {
    for (auto wheels : {qv::PasteWheels::TenWheels, qv::PasteWheels::National}) {
      const qv::PastedDraw draw = qv::parsePastedDraw(text, layout, wheels);
      if (!draw.accepted) {
        require(draw.boxes.empty(), "a refused paste fills no box");
        continue;
      }
      require(draw.boxes.size() == (wheels == qv::PasteWheels::National ? 5u : 50u), "one entry a box");
      if (wheels == qv::PasteWheels::National) continue;
      qv::DrawTexts boxes;
      for (size_t k = 0; k < boxes.size(); ++k) boxes[k] = draw.boxes[k].value_or("");
      try {
        qv::readTypedDraw(boxes, false);
      } catch (const qv::ConversionError&) {
      }
    }
  }
  return 0;
}
