#pragma once
// The names of the windows that a lower layer or another feature folder opens by name (the Tags
// menu and tag toolbars, the pickers, the quick tags' link entry), where the window's class is out
// of reach. Each of these windows' classes takes its kName from here, so that every name is
// written once.
namespace window_name
{
// elements
inline constexpr char applet_tag[] = "applet_tag";
inline constexpr char baseurl_tag[] = "baseurl_tag";
inline constexpr char bgsound_tag[] = "bgsound_tag";
inline constexpr char body_tag[] = "body_tag";
inline constexpr char bordersize_tag[] = "bordersize_tag";
inline constexpr char cellpadding_tag[] = "cellpadding_tag";
inline constexpr char cellspacing_tag[] = "cellspacing_tag";
inline constexpr char colspan_tag[] = "colspan_tag";
inline constexpr char dynamic_image[] = "dynamic_image";
inline constexpr char fontsize_tag[] = "fontsize_tag";
inline constexpr char form_dropdown_list[] = "form_dropdown_list";
inline constexpr char form_tag[] = "form_tag";
inline constexpr char frame_constructor[] = "frame_constructor";
inline constexpr char frmComment[] = "frmComment";
inline constexpr char frmHorizontalRule[] = "frmHorizontalRule";
inline constexpr char hspace_tag[] = "hspace_tag";
inline constexpr char hyperlink_tag[] = "hyperlink_tag";
inline constexpr char image_tag[] = "image_tag";
inline constexpr char link_tag[] = "link_tag";
inline constexpr char list_tag[] = "list_tag";
inline constexpr char meta_tag[] = "meta_tag";
inline constexpr char rowspan_tag[] = "rowspan_tag";
inline constexpr char scrolling_text[] = "scrolling_text";
inline constexpr char table_tag[] = "table_tag";
inline constexpr char tablecols_tag[] = "tablecols_tag";
inline constexpr char tablewidth_tag[] = "tablewidth_tag";
inline constexpr char url_tag[] = "url_tag";
inline constexpr char vspace_tag[] = "vspace_tag";
// The seven form-field windows share one class; each is a row of its table.
inline constexpr char form_single_line[] = "form_single_line";
inline constexpr char form_password[] = "form_password";
inline constexpr char form_checkbox[] = "form_checkbox";
inline constexpr char form_option_button[] = "form_option_button";
inline constexpr char form_submit_button[] = "form_submit_button";
inline constexpr char form_reset_button[] = "form_reset_button";
inline constexpr char form_text_area[] = "form_text_area";

// tools
inline constexpr char char_tag[] = "char_tag";
inline constexpr char color_picker[] = "color_picker";
inline constexpr char color_tag[] = "color_tag";
inline constexpr char frmStyleSheets[] = "frmStyleSheets";
inline constexpr char script_dialog[] = "script_dialog";
} // namespace window_name
