# Colours of the dark theme by the names that style.css.in uses.
set(text "#e8e8e8")
set(button "#1E1E1E")
set(buttonBorder "#404040")
set(hover "#464646")
set(pressed "#464646")
set(mutedText "#727272")
set(base "#1E1E1E")
set(frame "#565656")
set(alternate "#292929")
set(selectedTabText "#FFFFFF")
set(toolTipText "#e8e8e8")
set(toolTipBase "#303030")
# Only the dark theme draws its own scroll bars.
set(scrollBar "#303030")
# Text on the lighter accent colours and on the selection blue, where white
# cannot be read; the primary button's hover shade that white still reads on;
# the primary and danger texts as they read on the dark page.
set(accentText "#000000")
set(selectionText "#000000")
set(primaryHover "#5f7280")
set(primaryText "#748a99")
set(dangerText "#d86457")
