# What the main job (the host with the assembled plugins folder: the example plugins and the
# keyboard-commands extension, quitting after 3 s) prints for what the plugins saw and did, on
# every target.
MAIN_JOB_LINES = [
  /Untitled - SketchUp/,
  /&Edit/,
  /^TapWire 1\.2\.25 2009\/01\/12 loaded$/,
  /^key down VK_H \(H\) modifiers 4$/,
  /^the view received "Hello"$/,
  /^timer: 'Edit\/Copy' is mirror item 4447; running it$/,
  /^key down VK_F2 \(\{F2\}\) modifiers 0$/,
  /^left button at 40, 30 in the view, modifiers 0$/,
  /^menu command \d+ "&Copy\\tCtrl\+C"$/,
  /^the host ran commands \["Edit\/Copy", "Edit\/Copy"\]$/,
  /^key bindings \[\["ce", :Menu_Edit_Copy\]\]$/,
  /^typing c, e ran \["Edit\/Copy"\]; the view received ""$/,
  /^typing c, x ran \[\]; the view received "cx"$/
].freeze
