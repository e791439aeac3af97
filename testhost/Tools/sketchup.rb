# The file that SketchUp's extension loaders require first. The application has loaded its
# Ruby API before any plugin, so here it only brings in the extension class, as SketchUp's own
# file does.
require 'extensions.rb'
