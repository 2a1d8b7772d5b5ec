/// What the roster's panels look up in the content tables. An id that a table lacks gives nothing.
#pragma once

#include <memory>
#include <string>

namespace Orbisvale::Data::CMS {
class SkillModel;
}  // namespace Orbisvale::Data::CMS

namespace RosterContent {

std::shared_ptr<Orbisvale::Data::CMS::SkillModel> FindSkill(int skillId);
/// "Fire".
std::string ElementName(int elementId);
/// "Icon/Elements/fire". Loading the empty address of an unknown element hides the image.
std::string ElementIcon(int elementId);

}  // namespace RosterContent
