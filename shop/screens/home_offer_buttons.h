// The three offers' buttons on the menu's home page, and their binding each time the page initialises: the starter
// pack, and the first golden pot and lucky-lives products that can be bought now.
#pragma once

namespace brim {

class Home;

void AddHomeOfferButtons(Home& home);

}  // namespace brim
