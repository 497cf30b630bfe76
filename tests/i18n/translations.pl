# One translation a line: "<context>\t<form>\t<text>", the text's entities
# decoded and its line breaks shown as ¶.
use utf8;
local $/;
my $ts = <>;
my %entity = (quot => '"', apos => "'", amp => '&', lt => '<', gt => '>');
while ($ts =~ /<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/sg) {
    my ($context, $body) = ($1, $2);
    while ($body =~ /<translation[^>]*>(.*?)<\/translation>/sg) {
        my $t = $1;
        my @forms = $t =~ /<numerusform>/ ? ($t =~ /<numerusform>(.*?)<\/numerusform>/sg) : ($t);
        for my $i (0 .. $#forms) {
            my $text = $forms[$i];
            $text =~ s/<byte value="x([0-9a-f]+)"\/>/chr(hex $1)/ge;
            $text =~ s/&#x([0-9a-f]+);/chr(hex $1)/gei;
            $text =~ s/&(quot|apos|amp|lt|gt);/$entity{$1}/g;
            $text =~ s/\r|\n/¶/g;
            print "$context\t$i\t$text\n";
        }
    }
}
