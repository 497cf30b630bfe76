# wording.pl LANGUAGE FILE.ts HELP_FOLDER [DECK_FOLDER]
# How a language's texts speak of the partners and of the program's window:
# - no pronoun doublet ("er oder sie", "ele ou ela", "-o/a") in a game card
#   or a suggestion card, built in (the .ts file's GameCards and
#   SuggestionCards) or in a sample deck of the language (DECK_FOLDER);
# - in the help texts (HELP_FOLDER/*.txt), everything quoted in the
#   language's quotation marks is a caption of the program's windows (a menu,
#   a menu item, a button, a dialog's label: its translation, without the
#   access key's "&", a trailing "…" either way), and no caption of more than
#   one word stands unquoted in running text.
# LANGUAGE "en" reads the English sources of the .ts file. One line
# "FAIL: ..." for each fault on standard error; the exit status is 1 if any.
use strict;
use warnings;
use utf8;
use FindBin;
use lib $FindBin::Bin;
use TsText;

my ($language, $ts_file, $help_folder, $deck_folder) = @ARGV;
die "usage: wording.pl LANGUAGE FILE.ts HELP_FOLDER [DECK_FOLDER]\n" unless defined $help_folder;
my $english = $language eq 'en';
my $failures = 0;
sub fail { print STDERR "FAIL: $language: @_\n"; $failures++; }

sub slurp {
    my $path = shift;
    open my $in, '<:encoding(UTF-8)', $path or die "cannot read $path: $!\n";
    local $/;
    return scalar <$in>;
}

# The .ts file as (context, English, translation forms).
my @entries;
my $ts = slurp($ts_file);
while ($ts =~ /<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/sg) {
    my ($context, $body) = ($1, $2);
    while ($body =~ /<source>(.*?)<\/source>.*?<translation[^>]*>(.*?)<\/translation>/sg) {
        my ($source, $t) = (decoded($1), $2);
        my @forms = $t =~ /<numerusform>/ ? ($t =~ /<numerusform>(.*?)<\/numerusform>/sg) : ($t);
        @forms = ($source) if $english;
        push @entries, [$context, $source, map { decoded($_) } @forms];
    }
}

# --- Pronoun doublets on the cards --------------------------------------
# A card speaks of "your love" ("dein Schatz", "ton amour", "seu amor"), so
# that it needs no pronoun: "he or she" reads like a form on a love note,
# and leaves out partners who are neither.
my $w = qr/[\p{L}\p{M}]/;    # a letter of a word
my %doublets = (
    en => [
        qr/\b(he|him|his|she|her|hers)\s+(or|and\/or)\s+(he|him|his|she|her|hers)\b/i,
        qr/\b(s\/he|\(s\)he|he\/she|she\/he|him\/her|her\/him|his\/her|her\/his)\b/i,
    ],
    de => [
        qr/\b(er|sie|ihm|ihr|ihn|sein|seine[mnrs]?|ihre[mnrs]?|ihrer|seiner|dem|der|den|die)\s+(oder|bzw\.|und\/oder)\s+(er|sie|ihm|ihr|ihn|ihre[mnrs]?|seine[mnrs]?|ihrer|seiner|dem|der|den|die)\b/i,
        qr/\b(er|sie|ihm|ihr|ihn|sein|seine[mnrs]?|ihre[mnrs]?)\/(er|sie|ihm|ihr|ihn|sein|seine[mnrs]?|ihre[mnrs]?)\b/i,
        qr/\b(\p{L}{3,})\s*(\/|oder|und|bzw\.)\s*(\p{L}+\s+)?\1in(nen)?\b/,    # "Partner oder Partnerin"
        qr/$w+(\/in|\/innen|\(in\)|\(innen\)|\*in|\*innen|:in|:innen|_in|_innen)\b/,
        qr/\b\p{L}+In(nen)?\b/,    # Binnen-I: "PartnerIn"
    ],
    fr => [
        qr/\b(il|elle|lui|le|la|celui|celle)\s+ou\s+(il|elle|lui|le|la|celui|celle)\b/i,
        qr/\b(il|elle|lui)\/(il|elle|lui)\b/i,
        qr/\bchez\s+(lui|elle)\s+ou\s+chez\s+(lui|elle)\b/i,
        qr/$w+(\(e\)|\(es\)|\(ne\)|\(se\)|\(euse\)|\(rice\)|·e|·es|\.e\b|\/e\b)/,
    ],
    es => [
        qr/\b(él|ella|lo|la|le|ellos|ellas|los|las)\s+[oy]\s+(él|ella|lo|la|le|ellos|ellas|los|las)\b/i,
        qr/$w+(o\/a|a\/o|os\/as|as\/os|\(a\)|\(as\)|@)(?!$w)/i,
        qr/\b(\p{L}+)o\s+[oy]\s+\1a\b/i,    # "enamorado o enamorada"
        qr/\b(\p{L}+)a\s+[oy]\s+\1o\b/i,
    ],
    pt_BR => [
        qr/\b(ele|ela|dele|dela|nele|nela|o|a|lo|la|no|na|seu|sua)\s+(ou|e\/ou)\s+(ele|ela|dele|dela|nele|nela|o|a|lo|la|no|na|seu|sua)\b/i,
        qr/\b(ele|ela|dele|dela|nele|nela)\/(ele|ela|dele|dela|nele|nela)\b/i,
        qr/$w+(o\/a|a\/o|os\/as|as\/os|\(a\)|\(as\)|\(o\)|@)(?!$w)/i,
        qr/\b(\p{L}+)o\s+ou\s+\1a\b/i,    # "apaixonado ou apaixonada"
        qr/\b(\p{L}+)a\s+ou\s+\1o\b/i,
        qr/\b(\p{L}+)o\s+ou\s+a\b/i,      # "apaixonado ou a"
    ],
    pl => [
        qr/\b(on|ona|jego|jej|jemu|niego|niej|nim|nią|go|mu)\s+(lub|albo|czy|i\/lub)\s+(on|ona|jego|jej|jemu|niego|niej|nim|nią|go|mu)\b/i,
        qr/\b(on|ona|jego|jej|jemu|niego|niej|nim|nią)\/(on|ona|jego|jej|jemu|niego|niej|nim|nią)\b/i,
        qr/$w+(y\/a|a\/y|i\/a|ł\/a|ł\/ła|ł\(a\)|\(a\)|\(ła\)|y\(a\))(?!$w)/i,
    ],
    ar => [
        qr/(?<!$w)(هو|هي|له|لها|ه|ها)\s+(أو|او)\s+(هو|هي|له|لها)(?!$w)/,
        qr/(?<!$w)(هو|هي)\s*\/\s*(هو|هي)(?!$w)/,
        qr/(?<!$w)(شريكك|حبيبك)\s+(أو|او)\s+(شريكتك|حبيبتك)(?!$w)/,
        qr/(?<!$w)(شريكتك|حبيبتك)\s+(أو|او)\s+(شريكك|حبيبك)(?!$w)/,
    ],
);
my $patterns = $doublets{$language} or die "no table of doublets for $language\n";

my @cards;    # [where, text]
for my $entry (@entries) {
    my ($context, $source, @forms) = @$entry;
    next unless $context eq 'GameCards' || $context eq 'SuggestionCards';
    push @cards, ["$context \"$source\"", $_] for @forms;
}
if (defined $deck_folder && -d $deck_folder) {
    for my $deck (sort glob "$deck_folder/*.velarine") {
        my $line = 0;
        for (split /\r?\n/, slurp($deck)) {
            $line++;
            push @cards, ["$deck:$line", $_] unless /^\s*(#|\[|$)/;
        }
    }
}
for my $card (@cards) {
    my ($where, $text) = @$card;
    for my $pattern (@$patterns) {
        fail "a pronoun doublet \"$&\" on a card ($where): $text" if $text =~ $pattern;
    }
}

# --- Labels in the help -------------------------------------------------
# Captions are the translations, in the window's contexts, of the English
# texts written as captions (every word capitalised: "&Use These Cards",
# "Card &Backs", "Start Timer"): none may stand unquoted. A quote may also
# name any other short text of a window, a button's such as "not for me",
# as long as it is no sentence and has no placeholder.
my %content = map { $_ => 1 }
    qw(GameCards SuggestionCards Decks Messages CommandLine Accessibility ScreenSaver QGuiApplication);
my (%captions, %quotable);
sub as_shown {
    (my $text = shift) =~ s/&(?=\S)//g;
    $text =~ s/(…|\.\.\.)$//;
    $text =~ s/\s+/ /g;
    return $text;
}
for my $entry (@entries) {
    my ($context, $source, @forms) = @$entry;
    next if $content{$context} || $source =~ /%|[.!?:]\s*$|[\r\n]/;
    my $caption = as_shown($source) =~ /^[\p{Lu}\d]\S*( [\p{Lu}\d]\S*)*$/;
    for my $form (@forms) {
        $quotable{as_shown($form)} = 1;
        $captions{as_shown($form)} = 1 if $caption;
    }
}

# Captions that are also the glossary's ordinary words, in a script without
# capitals to tell the two apart: "the cards cannot be shuffled", "suggestion
# cards hold small ideas".
my %prose = map { $_ => 1 } @{ { ar => ['خلط البطاقات', 'بطاقات الاقتراحات', 'بطاقات اللعبة', 'لعبة جديدة'] }->{$language} // [] };

my %marks = (en => ['"', '"'], de => ['„', '“'], pl => ['„', '”'], pt_BR => ['“', '”'],
             fr => ['«', '»'], es => ['«', '»'], ar => ['«', '»']);
my ($open, $close) = @{$marks{$language}};
my $inside = $language eq 'fr' ? "\x{202F}" : '';    # « stop », the spaces narrow and unbreakable
my $quoted = qr/\Q$open\E([^\Q$close\E\r\n]*)\Q$close\E/;

for my $help (sort glob "$help_folder/*.txt") {
    my @lines = split /\r?\n/, slurp($help);
    my @running;    # the text's lines without its headings, line numbers kept
    for my $i (0 .. $#lines) {
        my $heading = $lines[$i] =~ /:$/ && ($i == 0 || $lines[$i - 1] eq '');
        push @running, $heading ? '' : $lines[$i];
    }
    for my $i (0 .. $#running) {
        while ($running[$i] =~ /$quoted/g) {
            (my $label = $1) =~ s/^[\s\x{A0}\x{202F}]+|[\s\x{A0}\x{202F}]+$//g;
            $label = as_shown($label);
            fail "$help:" . ($i + 1) . ": quotes $open$label$close, which is no caption of the program's windows"
                unless $quotable{$label};
        }
    }
    # Paragraphs as running text, their quoted parts blanked out.
    my $text = join "\n", @running;
    $text =~ s/$quoted/"\x{1F}" x length($&)/ge;
    for my $caption (sort keys %captions) {
        next unless $caption =~ / / && $caption !~ /\d/;    # "Person 1" names a player
        next if $prose{$caption};
        # A caption in sentence case ("Karty inspiracji") is an ordinary
        # phrase where a sentence starts; one in title case ("Game Cards")
        # never is.
        my $sentence_case = $caption !~ /^\p{Lu}\S*( \p{Lu}\S*)+$/;
        my $pattern = join '\s+', map { quotemeta } split / /, $caption;
        while ($text =~ /(?<![\p{L}\p{M}\x{1F}])$pattern(?![\p{L}\p{M}\x{1F}])/g) {
            my $before = substr($text, 0, $-[0]);
            next if $sentence_case && $before =~ /(\A\s*|\n\s*\n|[.!?…]\s+[¡¿]?)\z/;
            my $line = 1 + ($before =~ tr/\n//);
            fail "$help:$line: the caption $caption stands unquoted in running text (write $open$inside$caption$inside$close)";
        }
    }
}
exit($failures > 0);
