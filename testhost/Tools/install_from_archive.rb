# Sketchup.install_from_archive, as the Extension Manager's "Install Extension" runs it: the
# archive's files go into the Plugins folder and its loaders (the .rb files at its top) load.
# Every entry is read and checked, and written to a folder of its own, before anything reaches
# the Plugins folder, so that a bad archive leaves that folder as it was.
require 'fileutils'
require 'tmpdir'
require_relative 'zip_archive'

module Sketchup
  def self.install_from_archive(path)
    plugins = TestHost.plugins_dir
    raise TestHost::ArchiveError, 'the host has no Plugins folder to install into (--plugins)' unless plugins
    archive = TestHost::ZipArchive.new(path)
    files = TestHost::ArchiveInstall.files_of(archive, path)
    Dir.mktmpdir('tapwire-install') do |unpacked|
      TestHost::ArchiveInstall.unpack(archive, files, unpacked)
      TestHost::ArchiveInstall.check_targets(files.keys, plugins, path)
      files.each_key { |name| TestHost::ArchiveInstall.move(unpacked, plugins, name) }
    end
    files.keys.grep(%r{\A[^/]+\.rb\z}).sort.each { |loader| load File.join(plugins, loader) }
    true
  end
end

module TestHost
  module ArchiveInstall
    # The archive's files by their relative path; refuses a name that leads out of the folder
    # it is unpacked into, and an archive with no loader.
    def self.files_of(archive, path)
      files = {}
      archive.entries.each do |entry|
        name = relative_name(entry.name, path)
        files[name] = entry unless entry.directory? || name.empty?
      end
      unless files.keys.any? { |name| name =~ %r{\A[^/]+\.rb\z} }
        raise ArchiveError, "#{path} is not an extension archive: it holds no loader (.rb file at its top)"
      end
      check_own_names(files.keys, path)
      files
    end

    # A name that is a file of the archive and a folder of another of its files cannot be both.
    def self.check_own_names(names, path)
      folders = names.flat_map { |name| parts = name.split('/'); (1...parts.size).map { |n| parts.first(n).join('/') } }
      both = names & folders
      return if both.empty?
      raise ArchiveError, "#{path} is not a usable extension archive: #{both.first} is both a file and a folder in it"
    end

    # A drive, a leading separator, a ".." or a ":" (a drive or a Windows file stream) would
    # place the file outside the folder.
    def self.relative_name(name, path)
      parts = name.split(%r{[/\\]})
      if name.start_with?('/', '\\') || name.include?(':') || parts.include?('..')
        raise ArchiveError, "#{path} is not a usable extension archive: entry #{name} lies outside the folder it unpacks into"
      end
      parts.reject { |part| part.empty? || part == '.' }.join('/')
    end

    def self.unpack(archive, files, folder)
      files.each do |name, entry|
        target = File.join(folder, name)
        FileUtils.mkdir_p(File.dirname(target))
        File.binwrite(target, archive.read(entry))
      end
    rescue SystemCallError => error
      raise ArchiveError, "#{archive.path} cannot be unpacked: #{error.message}"
    end

    # A file of the archive where the folder has a folder of that name, or the other way round,
    # could not be moved in whole.
    def self.check_targets(names, plugins, path)
      names.each do |name|
        parts = name.split('/')
        clash = File.directory?(File.join(plugins, name)) ||
                (1...parts.size).any? { |n| File.file?(File.join(plugins, *parts.first(n))) }
        raise ArchiveError, "#{path} does not fit the Plugins folder: #{name} is there of another kind" if clash
      end
    end

    def self.move(unpacked, plugins, name)
      target = File.join(plugins, name)
      FileUtils.mkdir_p(File.dirname(target))
      FileUtils.mv(File.join(unpacked, name), target)
    end
  end
end
