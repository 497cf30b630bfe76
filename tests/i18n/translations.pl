# translations.pl [--of PATTERN] FILE.ts
# One translation a line: "<context>\t<form>\t<text>", the text's entities
# decoded and its line breaks shown as ¶. With --of, only the translations
# whose English source starts with PATTERN (a Perl pattern).
use utf8;
my $of;
if (@ARGV && $ARGV[0] eq '--of') { shift; $of = shift; }
local $/;
my $ts = <>;
my %entity = (quot => '"', apos => "'", amp => '&', lt => '<', gt => '>');
sub decoded {
    my $text = shift;
    $text =~ s/<byte value="x([0-9a-f]+)"\/>/chr(hex $1)/ge;
    $text =~ s/&#x([0-9a-f]+);/chr(hex $1)/gei;
    $text =~ s/&(quot|apos|amp|lt|gt);/$entity{$1}/g;
    return $text;
}
while ($ts =~ /<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/sg) {
    my ($context, $body) = ($1, $2);
    while ($body =~ /<source>(.*?)<\/source>.*?<translation[^>]*>(.*?)<\/translation>/sg) {
        my ($source, $t) = (decoded($1), $2);
        next if defined $of && $source !~ /^(?:$of)/;
        my @forms = $t =~ /<numerusform>/ ? ($t =~ /<numerusform>(.*?)<\/numerusform>/sg) : ($t);
        for my $i (0 .. $#forms) {
            (my $text = decoded($forms[$i])) =~ s/\r|\n/¶/g;
            print "$context\t$i\t$text\n";
        }
    }
}
