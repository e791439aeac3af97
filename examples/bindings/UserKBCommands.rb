# This file is produced and overwritten by the TapWire user command dialog.
# Any manual additions or changes will be lost, and may crash TapWire.
 
class UserKbCommandDefinitions
 
    def Menu_Edit_Copy
        @kbJockey.TWSendMenuAction("Edit/Copy");
    end
        #@kbJockey.RegisterCommand("ce", self, :Menu_Edit_Copy);
 
    def initialize(kbJockeyObj)
        @kbJockey = kbJockeyObj
        RegisterAllUserCommands();
    end # initialization
 
    def RegisterAllUserCommands()
        @kbJockey.RegisterCommand("ce", self, :Menu_Edit_Copy);
    end # RegisterAllUserCommands
 
end # class UserKbCommandDefinitions
