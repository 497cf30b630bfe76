# The text of a Qt .ts file's entries as the program shows it: byte values,
# character references and the five XML entities decoded.
package TsText;
use strict;
use warnings;
use Exporter 'import';
our @EXPORT = ('decoded');

my %entity = (quot => '"', apos => "'", amp => '&', lt => '<', gt => '>');

sub decoded {
    my $text = shift;
    $text =~ s/<byte value="x([0-9a-f]+)"\/>/chr(hex $1)/ge;
    $text =~ s/&#x([0-9a-f]+);/chr(hex $1)/gei;
    $text =~ s/&(quot|apos|amp|lt|gt);/$entity{$1}/g;
    return $text;
}

1;
