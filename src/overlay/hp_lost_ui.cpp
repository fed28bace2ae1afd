/*
 * Creates, fills and recycles floating numbers. Setup must run before a number is shown, as it
 * supplies the text, colour and lifetime that Update then works on. The drift speed survives
 * recycling, while position, text and lifetime are replaced by each Setup.
 */
#include "overlay/hp_lost_ui.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "foundation/asset_holder.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "overlay/element_parts.h"
#include "platform/core/fail.h"
#include "platform/core/random.h"

namespace Ostrel::Kv {

HpLostUI::HpLostUI(Platform::Node* node)
    : BaseWorldUIElement(node), hpTxt(RequireChildText(node, "Value")) {}

std::unique_ptr<HpLostUI> HpLostUI::Create() {
  // Checked first, so that a failure here takes no node out of the pool.
  if (!AssetHolder::Instance())
    Platform::Fail(
        std::logic_error("floating numbers fade by the AssetHolder's curve: add one to the scene"));
  Platform::Node* node = PoolManager::GetObject(PoolKey::HPLostObject);
  if (!node)
    Platform::Fail(
        std::logic_error(std::string("no pool named '") + PoolKey::HPLostObject +
                         "' for floating numbers: add a PoolObject entry for it in the scene"));
  return std::make_unique<HpLostUI>(node);
}

void HpLostUI::Setup(const glm::vec3& pos, float value, const Platform::Color& color,
                     float textScale, bool isPositive) {
  // Drawn on first use rather than at construction, so a prewarmed number draws it at the
  // same point of the random sequence as one made on demand.
  if (!speed) speed = Platform::Random::Range(0.8f, 1.2f);
  position = pos;
  // The sign comes from isPositive alone, so value is a magnitude: 12.6 reads "-13" as damage and
  // "+13" as healing.
  std::string text(isPositive ? "+" : "-");
  text += std::to_string(std::lrint(value));
  hpTxt->SetText(std::move(text));
  fontSize_ = textScale * kBaseFontSize;
  hpTxt->SetFontSize(fontSize_);
  hpTxt->SetColor(color);
  // Both get the same draw, so 1 - timer / maxTime in Update climbs from 0 to 1 whatever the
  // lifetime.
  timer = maxTime = Platform::Random::Range(0.8f, 1.2f) * Constant::HP_LOST_DURATION;
  SetActive(true);
}

void HpLostUI::Destroy() {
  SetActive(false);
  PoolManager::Objects<HpLostUI>().Retrieve(this);
}

}  // namespace Ostrel::Kv
