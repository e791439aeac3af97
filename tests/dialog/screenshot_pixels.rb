# Reads the PNG files the screenshot tool writes (8-bit RGB or RGBA, not interlaced), so that a
# script can tell what the dialog shows: which rows of an area are drawn in a selection's
# colour.
require 'zlib'

class ScreenshotPixels
  attr_reader :width, :height

  def initialize(path)
    data = File.binread(path)
    raise "#{path} is no PNG" unless data.start_with?("\x89PNG\r\n\x1a\n".b)
    compressed = +''.b
    position = 8
    while position < data.size
      length, type = data[position, 8].unpack('Na4')
      body = data[position + 8, length]
      header(body) if type == 'IHDR'
      compressed << body if type == 'IDAT'
      position += 12 + length
    end
    @rows = unfilter(Zlib::Inflate.inflate(compressed))
  end

  def pixel(x, y)
    @rows[y][x * @channels, 3].bytes
  end

  # The bands of rows, as [first, last] pairs, in which at least min_pixels pixels between x0
  # and x1 are of a selection's colour: a saturated blue, as both toolkits draw one here. A
  # label's letters cross its highlight, so rows a few apart still make one band; a band lower
  # than a line of text is a focused field's frame, not a selection.
  def selection_bands(x0, x1, min_pixels: 8, gap: 3, min_height: 8)
    bands = []
    (0...@height).each do |y|
      next if (x0...x1).count { |x| selection_colour?(*pixel(x, y)) } < min_pixels
      if bands.last && y - bands.last[1] <= gap then bands.last[1] = y else bands << [y, y] end
    end
    bands.select { |first, last| last - first + 1 >= min_height }
  end

  private

  def selection_colour?(red, green, blue)
    blue >= 170 && red <= 120 && blue - red >= 90 && green < blue
  end

  def header(body)
    @width, @height, depth, colour, _, _, interlace = body.unpack('NNCCCCC')
    raise 'only 8-bit RGB or RGBA, not interlaced' unless depth == 8 && [2, 6].include?(colour) && interlace.zero?
    @channels = colour == 6 ? 4 : 3
  end

  # PNG's five row filters (none, sub, up, average, Paeth), undone row by row.
  def unfilter(raw)
    stride = @width * @channels
    previous = Array.new(stride, 0)
    (0...@height).map do |y|
      type = raw.getbyte(y * (stride + 1))
      line = raw.byteslice(y * (stride + 1) + 1, stride).bytes
      line.each_index do |i|
        left = i >= @channels ? line[i - @channels] : 0
        up = previous[i]
        corner = i >= @channels ? previous[i - @channels] : 0
        line[i] = (line[i] + predictor(type, left, up, corner)) & 0xff
      end
      previous = line
      line.pack('C*')
    end
  end

  def predictor(type, left, up, corner)
    case type
    when 0 then 0
    when 1 then left
    when 2 then up
    when 3 then (left + up) / 2
    when 4 then paeth(left, up, corner)
    else raise "PNG filter type #{type}"
    end
  end

  def paeth(left, up, corner)
    estimate = left + up - corner
    distances = [left, up, corner].map { |value| (estimate - value).abs }
    return left if distances[0] <= distances[1] && distances[0] <= distances[2]
    distances[1] <= distances[2] ? up : corner
  end
end
