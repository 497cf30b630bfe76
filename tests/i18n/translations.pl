# translations.pl [--of PATTERN] FILE.ts
# One translation a line: "<context>\t<form>\t<text>", the text's entities
# decoded and its line breaks shown as ¶. With --of, only the translations
# whose English source starts with PATTERN (a Perl pattern).
use utf8;
use FindBin;
use lib $FindBin::Bin;
use TsText;
my $of;
if (@ARGV && $ARGV[0] eq '--of') { shift; $of = shift; }
local $/;
my $ts = <>;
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
