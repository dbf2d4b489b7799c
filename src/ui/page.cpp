/*
 * LoadPage builds an activation in order: the page's buttons are loaded, then its navigation tab
 * is chosen if it has one, then its layout items are made.
 */
#include "ui/page.h"

#include "ui/button_bar.h"
#include "ui/navigation_buttons.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto {

void LoadPage(PageContext& page, std::span<const ButtonTemplate> buttons, std::span<const LayoutItem> items) {
    LoadPageButtons(page.bar, buttons);
    const int32_t tab = NavigationTab(page.ui.page);
    if (tab != 0) Select(page.bar, page.ui, tab);
    LoadLayout(page.widgets, page.ui, items.data(), static_cast<int32_t>(items.size()));
}

}  // namespace kavalto
